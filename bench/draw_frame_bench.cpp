// What drawing the real activity screen costs on the headless software renderer at canvas size:
// the scene "Actividad" built as the game builds it, run past its intro and tutorial until an
// exercise is on screen, then drawn frame after frame. Compare with FullScreenTextureCopy: a frame
// should cost no more than two full-screen copies and create no texture once warm.
#include "activity_scene/actividad_scene.h"
#include "app/game_scenes.h"
#include "engine/audio_clip.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/offscreen_target.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/seeded_random_source.h"
#include "exercises/game_status.h"
#include "exercises/game_tuning.h"
#include "exercises/tuning_loader.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// The intro plays, then the tutorial waits behind the input blocker until a tap skips it.
constexpr float kTutorialTapSeconds = 2.5f;
constexpr float kWarmUpSeconds = 6.0f;
constexpr int kBarDivisions = 12;

bool StartLibraries()
{
    static const bool started =
        SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0 && IMG_Init(IMG_INIT_PNG) != 0;
    return started;
}

void RunFor(engine::Engine& engine, float seconds, float& clock)
{
    const engine::Vector2 centre{540, 960};
    for (; clock < seconds; clock += kFrameTime) {
        engine::Input::BeginFrame();
        const bool tap = clock < kTutorialTapSeconds && clock + kFrameTime >= kTutorialTapSeconds;
        if (tap) {
            engine::Input::QueuePointer(engine::PointerAction::Down, centre);
            engine::Input::QueuePointer(engine::PointerAction::Up, centre);
        }
        engine.RunFrame(kFrameTime);
    }
}

// With `live` set, the game runs one frame (untimed) before each draw, so timers, animations and
// fades move as they do on screen; without it the same frame is drawn again and again.
void ActivityFrame(benchmark::State& state)
{
    const bool live = state.range(0) != 0;
    if (!StartLibraries()) {
        state.SkipWithError("SDL could not start");
        return;
    }
    engine::SeededRandomSource random(7);
    engine::RandomScope randomScope(random);
    const engine::AudioClip silence;
    TuningLoadResult loaded = LoadGameTuning(
        FS_SOURCE_ASSETS, [&silence](const std::string&) { return &silence; }, kBarDivisions);
    if (!loaded.tuning) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    const GameTuning& tuning = *loaded.tuning;
    GameStatus status;
    status.activity_selected =
        &tuning.activities[static_cast<std::size_t>(ActivityKind::SUMA_Y_RESTA)];

    std::string error;
    auto target = engine::OffscreenTarget::Create(error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    engine::Engine engine;
    GameScenes::CreateManagers(engine, tuning);
    engine.RegisterScene(ActividadScene::kName, [&tuning, &status](engine::Scene& scene) {
        ActividadScene(tuning, status).Build(scene);
    });
    engine.LoadSceneNow(ActividadScene::kName);
    float clock = 0;
    RunFor(engine, kWarmUpSeconds, clock);
    renderer.DrawFrame(engine);

    const int warmed = renderer.TexturesCreated();
    for (auto _ : state) {
        if (live) {
            state.PauseTiming();
            RunFor(engine, clock + kFrameTime, clock);
            state.ResumeTiming();
        }
        renderer.DrawFrame(engine);
        SDL_RenderFlush(target->Sdl());
    }
    state.counters["texturesPerFrame"] =
        static_cast<double>(renderer.TexturesCreated() - warmed) /
        static_cast<double>(state.iterations());
    state.counters["texturesWarm"] = warmed;
}
BENCHMARK(ActivityFrame)->Arg(0)->Arg(1)->ArgName("live")->Unit(benchmark::kMillisecond);

} // namespace
