// What a window pays for a frame it does not draw: during an activity the countdown routine asks
// for every frame, but the picture changes about once a second, so most frames are an update and
// a signature of what would be drawn. Compare with BM_ActivityDrawFrame/mode:2 (update and draw):
// the undrawn frame should cost a small part of a drawn one, and allocate nothing once warm.
#include "allocation_counter.h"
#include "running_activity.h"
#include "sdl_libraries.h"

#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/resources.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ActivityUndrawnFrame(benchmark::State& state)
{
    const auto target = DrawingTarget(state);
    if (!target) {
        return;
    }
    RunningActivity game;
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    renderer.DrawFrame(game.GetEngine());
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        game.Frame();
        benchmark::DoNotOptimize(renderer.FrameSignature(game.GetEngine()));
    }
    const auto perFrame = [&state](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["allocs/frame"] =
        perFrame(static_cast<double>(AllocationCounter::Count() - before));
}
BENCHMARK(BM_ActivityUndrawnFrame)->Unit(benchmark::kMicrosecond);

} // namespace
