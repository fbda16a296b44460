// What drawing the real screens costs on the headless software renderer: the scene "Actividad"
// as the game builds it, run until an exercise is on screen, then drawn frame after frame; the
// same for a match of "1VS1", both halves and both keypads on screen, one of them turned; and the
// selector, still or scrolled by a finger. Compare with FullScreenTextureCopy: an activity frame
// should cost no more than two full-screen copies, a match frame no more than one and a half
// activity frames, a scrolled selector no more than twice the still one, and once warm none
// should create a texture or allocate.
//
// The activity is also drawn in windows smaller and larger than the canvas (scale 90 and 150,
// in percent): "x 1:1 frame" is its frame cost over the same frame drawn 1:1 in the same run, so
// a picture or glyph copied scaled instead of at the window's own resolution shows there, and in
// "allocs/frame" (SDL makes a surface for every scaled copy).
#include "allocation_counter.h"
#include "running_activity.h"
#include "running_match.h"
#include "running_selector.h"
#include "scroll_hand.h"
#include "sdl_libraries.h"

#include "activity_scene/activity_manager.h"
#include "activity_scene/end_of_activity_display.h"
#include "activity_scene/mistakes_panel.h"
#include "engine/canvas.h"
#include "engine/fade_group.h"
#include "engine/offscreen_target.h"
#include "engine/particle_system.h"
#include "engine/raster_cache.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "exercises/missed_exercises.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/menu_scene.h"
#include "menus/start_button_ui.h"
#include "presentation/anim_canvas_group_player.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// A software renderer on a surface `percent` of the canvas size showing the whole canvas, as a
// window of that size does.
std::unique_ptr<engine::OffscreenTarget> ScaledTarget(int percent, std::string& error)
{
    auto target = engine::OffscreenTarget::Create(error, engine::kCanvasWidth * percent / 100,
                                                  engine::kCanvasHeight * percent / 100);
    if (target) {
        SDL_RenderSetLogicalSize(target->Sdl(), engine::kCanvasWidth, engine::kCanvasHeight);
    }
    return target;
}

// Seconds per copy of a full-screen picture (blended, as FullScreenTextureCopy draws it, at the
// output's own size) on `target`: what every screen is measured against, in the same run.
double FullScreenCopySeconds(SDL_Renderer* target)
{
    int width = engine::kCanvasWidth, height = engine::kCanvasHeight;
    SDL_GetRendererOutputSize(target, &width, &height);
    engine::SurfaceHandle picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, 0xC0FFAA33);
    engine::TextureHandle texture(SDL_CreateTextureFromSurface(target, picture.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    constexpr int kCopies = 30;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopies; ++i) {
        SDL_RenderCopy(target, texture.get(), nullptr, nullptr);
        SDL_RenderFlush(target);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kCopies;
}

// Seconds per draw of the game's current frame, drawn again and again 1:1 once warm.
template <class Game> double OneToOneDrawSeconds(Game& game, engine::Resources& resources)
{
    std::string error;
    auto target = engine::OffscreenTarget::Create(error);
    if (!target) {
        return 0;
    }
    engine::Renderer renderer(target->Sdl(), resources);
    renderer.DrawFrame(game.GetEngine());
    constexpr int kFrames = 30;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        renderer.DrawFrame(game.GetEngine());
        SDL_RenderFlush(target->Sdl());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kFrames;
}

// Mode 0 draws the same frame again and again. Mode 1 runs one game frame (untimed) before each
// draw, so the timer, animations and fades move as they do on screen. Mode 2 times the whole
// frame: update and draw.
template <class Game>
void DrawFrames(benchmark::State& state, Game& game, int scalePercent = 100,
                bool keepOutput = false)
{
    const bool live = state.range(0) != 0;
    const bool timeUpdate = state.range(0) == 2;
    std::string error;
    auto target = StartDrawingLibraries() ? ScaledTarget(scalePercent, error) : nullptr;
    if (!target) {
        state.SkipWithError(error.empty() ? SDL_GetError() : error.c_str());
        return;
    }
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    if (keepOutput) {
        renderer.KeepOutput();
    }
    renderer.DrawFrame(game.GetEngine());
    const int warmTextures = renderer.TexturesCreated();
    std::uint64_t drawAllocations = 0;
    std::chrono::duration<double> drawing{0};
    for (auto _ : state) {
        if (timeUpdate) {
            game.Frame();
        }
        else if (live) {
            state.PauseTiming();
            game.Frame();
            state.ResumeTiming();
        }
        const std::uint64_t before = AllocationCounter::Count();
        const auto drawStart = std::chrono::steady_clock::now();
        renderer.DrawFrame(game.GetEngine());
        SDL_RenderFlush(target->Sdl());
        drawing += std::chrono::steady_clock::now() - drawStart;
        drawAllocations += AllocationCounter::Count() - before;
    }
    const auto perFrame = [&state](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["textures/frame"] = perFrame(renderer.TexturesCreated() - warmTextures);
    state.counters["allocs/frame"] = perFrame(static_cast<double>(drawAllocations));
    state.counters["modulated copies"] = renderer.ModulatedCopies();
    state.counters["scaled copies"] = renderer.ScaledCopies();
    state.counters["warm textures"] = warmTextures;
    const double drawSeconds =
        state.iterations() > 0 ? drawing.count() / static_cast<double>(state.iterations()) : 0;
    state.counters["x full-screen copy"] = drawSeconds / FullScreenCopySeconds(target->Sdl());
    if (scalePercent != 100 && !keepOutput && state.iterations() > 0) {
        const double oneToOne = OneToOneDrawSeconds(game, resources);
        state.counters["x 1:1 frame"] = oneToOne > 0 ? drawSeconds / oneToOne : 0;
    }
}

void BM_ActivityDrawFrame(benchmark::State& state)
{
    RunningActivity game;
    DrawFrames(state, game, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_ActivityDrawFrame)
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({2, 100})
    ->Args({0, 90})
    ->Args({1, 90})
    ->Args({0, 150})
    ->Args({1, 150})
    ->ArgNames({"mode", "scale"})
    ->Unit(benchmark::kMillisecond);

// Ends the activity and plays on until its end display has faded in and settled.
void ShowEndDisplay(RunningActivity& game)
{
    ActivityManager::Instance()->ActivityIsEnded();
    for (int frame = 0; frame < 120; ++frame) {
        game.Frame();
    }
}

// The activity under an overlay: the end display once its fade-in has settled (0), and the first
// exercise's tutorial (1). Each should cost no more than one full-screen copy.
void BM_OverlayDrawFrame(benchmark::State& state)
{
    const bool tutorial = state.range(1) != 0;
    RunningActivity game(ActivityKind::SUMA_Y_RESTA, 0, tutorial);
    if (!tutorial) {
        ShowEndDisplay(game);
    }
    DrawFrames(state, game);
}
BENCHMARK(BM_OverlayDrawFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"mode", "tutorial"})
    ->Unit(benchmark::kMillisecond);

// Every screen a child meets, drawn live (a game frame before each draw, untimed), each as a
// ratio to a full-screen copy ("x full-screen copy", at the output's size): at most one is the
// aim. Drawn whole on the output every frame (kept 0), or as a window on the software renderer
// draws it (kept 1), which keeps the output's pixels: a frame is drawn again only where it
// changed. In windows of the canvas size and smaller and larger (scale, in percent).
enum class Screen { Activity, Tutorial, EndDisplay, ReviewPrompt, Selector, Menu, Match };

template <class Game> void DrawScreen(benchmark::State& state, Game&& game)
{
    DrawFrames(state, game, static_cast<int>(state.range(3)), state.range(2) != 0);
}

void BM_ScreenDrawFrame(benchmark::State& state)
{
    switch (static_cast<Screen>(state.range(1))) {
    case Screen::Activity:
        DrawScreen(state, RunningActivity());
        break;
    case Screen::Tutorial:
        DrawScreen(state, RunningActivity(ActivityKind::SUMA_Y_RESTA, 0, true));
        break;
    case Screen::EndDisplay: {
        RunningActivity game;
        ShowEndDisplay(game);
        DrawScreen(state, game);
        break;
    }
    case Screen::ReviewPrompt:
        DrawScreen(state, RunningSelector(nullptr, true));
        break;
    case Screen::Selector:
        DrawScreen(state, RunningSelector());
        break;
    case Screen::Menu:
        DrawScreen(state, RunningSelector(MenuScene::kName));
        break;
    case Screen::Match:
        DrawScreen(state, RunningMatch());
        break;
    }
}
BENCHMARK(BM_ScreenDrawFrame)
    ->ArgsProduct({{1}, {0, 1, 2, 3, 4, 5, 6}, {0, 1}, {100, 90, 150}})
    ->ArgNames({"mode", "screen", "kept", "scale"})
    ->Unit(benchmark::kMillisecond);

// Times whole frames of the selector, update and draw, each set up by `prepare(frame number)`,
// after `warmFrames` untimed ones; counts what a warm frame allocates and creates.
template <class Prepare>
void SelectorFrames(benchmark::State& state, int warmFrames, Prepare prepare)
{
    const auto target = DrawingTarget(state);
    if (!target) {
        return;
    }
    RunningSelector selector;
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    int frame = 0;
    const auto step = [&] {
        prepare(frame++);
        selector.Frame();
        renderer.DrawFrame(selector.GetEngine());
        SDL_RenderFlush(target->Sdl());
    };
    for (int i = 0; i < warmFrames; ++i) {
        step();
    }
    const int warmTextures = renderer.TexturesCreated();
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        step();
    }
    const auto perFrame = [&state](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["allocs/frame"] =
        perFrame(static_cast<double>(AllocationCounter::Count() - before));
    state.counters["textures/frame"] = perFrame(renderer.TexturesCreated() - warmTextures);
    state.counters["warm textures"] = warmTextures;
    state.counters["modulated copies"] = renderer.ModulatedCopies();
}

// The selector standing still with its highlight and start button pulsing (hand 0), its list
// dragged up and down by a finger that pressed a card (1), or thrown and left to fly and spring
// (2). Scrolling should cost no more than twice the still frame.
void BM_SelectorFrame(benchmark::State& state)
{
    const auto hand = static_cast<Hand>(state.range(0));
    // Every card has been drawn at every scroll position the hand reaches.
    SelectorFrames(state, 4 * kSweepFrames, [hand](int frame) { QueueHand(hand, frame); });
}
BENCHMARK(BM_SelectorFrame)
    ->Arg(static_cast<int>(Hand::Still))
    ->Arg(static_cast<int>(Hand::Dragging))
    ->Arg(static_cast<int>(Hand::Flicking))
    ->ArgName("hand")
    ->Unit(benchmark::kMillisecond);

// The selector's busiest moment of a start, held: the emblem half-way on its flight and half
// grown, a full burst of stars alive (played again before the last ones die), and the other cards
// half switched off, each drawn faded. It should cost no more than twice the still selector.
void HoldBusiestStart(int frame)
{
    ActivitySelectorManager& manager = *ActivitySelectorManager::Instance();
    engine::RectTransform& emblem = manager.startButtonUI->startEmblem->Transform();
    emblem.localScale = {1.4f, 1.4f, 1.4f};
    emblem.anchoredPosition = {300, -500};
    if (frame % 30 == 0) {
        manager.emblemBurstParticles->Transform().SetPosition({540, 900, 0});
        manager.emblemBurstParticles->Play();
    }
    for (ActivityInMenu* card : manager.activitiesList) {
        if (card != manager.currentActivityInMenu) {
            card->activityCanvasGroupPlayer->targetCG->alpha = 0.5f;
        }
    }
}

void BM_SelectorChoreographyFrame(benchmark::State& state)
{
    SelectorFrames(state, 60, HoldBusiestStart);
}
BENCHMARK(BM_SelectorChoreographyFrame)->Unit(benchmark::kMillisecond);

// Both halves on an operation, or both on a bar.
void BM_MatchDrawFrame(benchmark::State& state)
{
    RunningMatch game(static_cast<ActivityKind>(state.range(1)));
    DrawFrames(state, game);
}
BENCHMARK(BM_MatchDrawFrame)
    ->ArgsProduct({{0, 1, 2},
                   {static_cast<int>(ActivityKind::SUMA_Y_RESTA),
                    static_cast<int>(ActivityKind::REPRESENTA)}})
    ->ArgNames({"mode", "kind"})
    ->Unit(benchmark::kMillisecond);

// Forty missed exercises of the kind with the longest worked steps, each a different one: more
// than a child can miss in one run.
MissedExercises FortyMissed()
{
    MissedExercises missed;
    for (int i = 0; i < 40; ++i) {
        MissedExercise entry;
        entry.kind = ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM;
        entry.ejercicio.fraccionPropuesta1 = {1 + i % 9, 3};
        entry.ejercicio.fraccionPropuesta2 = {1 + i / 9, 5};
        entry.ejercicio.signoOperacion = "+";
        entry.ejercicio.solution = Solution((1 + i % 9) * 5 + (1 + i / 9) * 3, 15);
        entry.userAnswer = Solution(i + 1, 8);
        missed.Record(entry);
    }
    return missed;
}

MistakesPanel& ScenePanel()
{
    return *ActivityManager::Instance()->endOfActivityDisplay->mistakesPanel;
}

// The worked solutions of forty missed exercises open at the top of their list, over the end
// display they are opened from (the activity under it stands still), drawn still
// (mode 0) or with the whole frame timed (mode 2): its card covers most of the canvas, so it
// should cost no more than two and a half activity frames, and allocate nothing once warm.
void BM_MistakesPanelDrawFrame(benchmark::State& state)
{
    RunningActivity game;
    const MissedExercises missed = FortyMissed();
    ShowEndDisplay(game);
    ScenePanel().Open(missed);
    for (int i = 0; i < 30; ++i) {
        game.Frame();
    }
    DrawFrames(state, game);
}
BENCHMARK(BM_MistakesPanelDrawFrame)
    ->Arg(0)
    ->Arg(2)
    ->ArgName("mode")
    ->Unit(benchmark::kMillisecond);

// Building the cards of forty missed exercises when "See how" is first tapped: a single frame's
// work, which should stay well under the 0.3 s of the panel's fade-in.
void BM_MistakesPanelOpen(benchmark::State& state)
{
    const MissedExercises missed = FortyMissed();
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<RunningActivity>();
        state.ResumeTiming();
        ScenePanel().Open(missed);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MistakesPanelOpen)->Iterations(10)->Unit(benchmark::kMillisecond);

// A screen's first frame, drawn by a fresh renderer in a window of the default size (90 % of the
// canvas), so every picture and glyph is made for it: without a picture cache ("none"), with an
// empty one ("cold": a first run, or a window at a new size, where what is rasterised is also
// handed over to be written) and with the one such a frame filled ("warm": any later run). The
// counters are milliseconds per first frame, and each cache's as a ratio to no cache in the same
// run; screen 0 is the menu, 1 an activity with its first exercise on screen.
template <class Game> void FirstFrames(benchmark::State& state, Game&& game)
{
    std::string error;
    auto target = StartDrawingLibraries() ? ScaledTarget(90, error) : nullptr;
    if (!target) {
        state.SkipWithError(error.empty() ? SDL_GetError() : error.c_str());
        return;
    }
    engine::Resources resources(FS_SOURCE_ASSETS);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fs-bench-pictures-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    const auto firstFrame = [&](engine::RasterCache* cache) {
        std::optional<engine::Renderer> renderer(std::in_place, target->Sdl(), resources, cache);
        const auto start = std::chrono::steady_clock::now();
        renderer->DrawFrame(game.GetEngine());
        SDL_RenderFlush(target->Sdl());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    engine::RasterCache warm(folder / "warm");
    firstFrame(&warm);
    warm.Flush();
    double none = 0, cold = 0, warmed = 0;
    for (auto _ : state) {
        none += firstFrame(nullptr);
        {
            engine::RasterCache empty(folder / "cold");
            cold += firstFrame(&empty);
        }
        std::filesystem::remove_all(folder / "cold");
        warmed += firstFrame(&warm);
        warm.Flush();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["none ms"] = 1000 * none / frames;
    state.counters["cold ms"] = 1000 * cold / frames;
    state.counters["warm ms"] = 1000 * warmed / frames;
    state.counters["cold x none"] = cold / none;
    state.counters["warm x none"] = warmed / none;
    std::filesystem::remove_all(folder);
}

// Runs `measure` on the menu (screen 0) or on an activity with its first exercise on screen (1).
template <class Measure> void OnMenuOrActivity(benchmark::State& state, Measure measure)
{
    if (state.range(0) == 0) {
        measure(RunningSelector(MenuScene::kName));
    }
    else {
        measure(RunningActivity());
    }
}

void BM_FirstFrame(benchmark::State& state)
{
    OnMenuOrActivity(state, [&state](auto&& game) { FirstFrames(state, game); });
}
BENCHMARK(BM_FirstFrame)->Arg(0)->Arg(1)->ArgName("screen")->Unit(benchmark::kMillisecond);

// The first frame after a window is resized from 90 % of the canvas to its full size, the
// pictures rasterised again in that frame ("in the frame ms") or off it, the old ones drawn
// scaled meanwhile ("off the frame ms"), without a picture cache; and their ratio. Screen 0 is the
// menu, 1 an activity with its first exercise on screen.
template <class Game> void ResizeFrames(benchmark::State& state, Game&& game)
{
    const auto target = DrawingTarget(state);
    if (!target) {
        return;
    }
    engine::Resources resources(FS_SOURCE_ASSETS);
    const auto resized = [&](bool offTheFrame) {
        engine::Renderer renderer(target->Sdl(), resources);
        if (offTheFrame) {
            renderer.RasteriseOffTheFrame(3);
        }
        SDL_RenderSetScale(target->Sdl(), 0.9f, 0.9f);
        renderer.DrawFrame(game.GetEngine());
        SDL_RenderSetScale(target->Sdl(), 1, 1);
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawFrame(game.GetEngine());
        SDL_RenderFlush(target->Sdl());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        while (renderer.RastersAwaited()) {
            SDL_Delay(1);
            renderer.DrawFrame(game.GetEngine());
        }
        return elapsed.count();
    };
    double inTheFrame = 0, offTheFrame = 0;
    for (auto _ : state) {
        inTheFrame += resized(false);
        offTheFrame += resized(true);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["in the frame ms"] = 1000 * inTheFrame / frames;
    state.counters["off the frame ms"] = 1000 * offTheFrame / frames;
    state.counters["off x in"] = offTheFrame / inTheFrame;
}

void BM_ResizeFrame(benchmark::State& state)
{
    OnMenuOrActivity(state, [&state](auto&& game) { ResizeFrames(state, game); });
}
BENCHMARK(BM_ResizeFrame)->Arg(0)->Arg(1)->ArgName("screen")->Unit(benchmark::kMillisecond);

} // namespace
