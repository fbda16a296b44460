#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/log.h"
#include "exercises/activity_kind.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Ten minutes of play: a whole activity, its end display and what a script does after it.
constexpr double kRunSeconds = 600;

CommandLine HeadlessRun(ActivityKind kind, int variant, double seconds,
                        const std::filesystem::path& dataDir)
{
    CommandLine options;
    options.headless = true;
    options.scene = "Actividad";
    options.kind = kind;
    options.variant = variant;
    options.seed = 7;
    options.seconds = seconds;
    options.dataDir = dataDir.string();
    return options;
}

std::filesystem::path FreshDataDir(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

int RunGame(CommandLine options)
{
    GameApp app(std::move(options));
    return app.Run();
}

// A whole headless run of one kind and variant as the binary makes it, start-up included (SDL,
// the preference database, the authored data, the scene): game seconds per wall second. The data
// folder is made by one run before the timed ones, as a test's later runs find it.
void BM_HeadlessRun(benchmark::State& state)
{
    const auto kind = static_cast<ActivityKind>(state.range(0));
    const int variant = static_cast<int>(state.range(1));
    const std::filesystem::path dataDir = FreshDataDir("fs-bench-headless-run");
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetStderrEnabled(false);
    if (RunGame(HeadlessRun(kind, variant, 1, dataDir)) != 0) {
        state.SkipWithError("the headless run failed");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunGame(HeadlessRun(kind, variant, kRunSeconds, dataDir)));
    }
    engine::Log::SetStderrEnabled(true);
    state.counters["x real time"] = benchmark::Counter(
        kRunSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_HeadlessRun)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(kActivityKindCount) - 1, 1),
                   {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Start-up alone: from nothing to the first frame of the activity, a first launch (a fresh data
// folder) and a later one.
void BM_HeadlessStartUp(benchmark::State& state)
{
    const bool firstLaunch = state.range(0) != 0;
    const std::filesystem::path dataDir = FreshDataDir("fs-bench-headless-start");
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetStderrEnabled(false);
    const float oneFrame = 1.0f / 60;
    for (auto _ : state) {
        if (firstLaunch) {
            state.PauseTiming();
            std::filesystem::remove_all(dataDir);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(
            RunGame(HeadlessRun(ActivityKind::SUMA_Y_RESTA, 0, oneFrame, dataDir)));
    }
    engine::Log::SetStderrEnabled(true);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_HeadlessStartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
