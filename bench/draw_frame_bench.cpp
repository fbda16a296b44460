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

#include "engine/canvas.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "menus/menu_scene.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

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

// Seconds per copy of a full-screen picture (blended, as FullScreenTextureCopy draws it) on
// `target`: what every screen is measured against, in the same run.
double FullScreenCopySeconds(SDL_Renderer* target)
{
    engine::SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(
        0, engine::kCanvasWidth, engine::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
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
template <class Game> void DrawFrames(benchmark::State& state, Game& game, int scalePercent = 100)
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
    state.counters["backdrop reused"] = renderer.ReusedBackdrop() ? 1 : 0;
    state.counters["warm textures"] = warmTextures;
    const double drawSeconds =
        state.iterations() > 0 ? drawing.count() / static_cast<double>(state.iterations()) : 0;
    if (scalePercent == 100) {
        state.counters["x full-screen copy"] = drawSeconds / FullScreenCopySeconds(target->Sdl());
    }
    if (scalePercent != 100 && state.iterations() > 0) {
        const double oneToOne = OneToOneDrawSeconds(game, resources);
        state.counters["x 1:1 frame"] =
            oneToOne > 0 ? drawing.count() / static_cast<double>(state.iterations()) / oneToOne : 0;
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

// Every screen a child meets, drawn live (a game frame before each draw, untimed): each should
// cost at most one full-screen copy ("x full-screen copy"), an overlay by not drawing again what
// is still under it.
enum class Screen { Activity, Tutorial, EndDisplay, ReviewPrompt, Selector, Menu, Match };

void BM_ScreenDrawFrame(benchmark::State& state)
{
    switch (static_cast<Screen>(state.range(1))) {
    case Screen::Activity: {
        RunningActivity game;
        DrawFrames(state, game);
        break;
    }
    case Screen::Tutorial: {
        RunningActivity game(ActivityKind::SUMA_Y_RESTA, 0, RunningActivity::Screen::Tutorial);
        DrawFrames(state, game);
        break;
    }
    case Screen::EndDisplay: {
        RunningActivity game(ActivityKind::SUMA_Y_RESTA, 0, RunningActivity::Screen::EndDisplay);
        DrawFrames(state, game);
        break;
    }
    case Screen::ReviewPrompt: {
        RunningSelector game(nullptr, true);
        DrawFrames(state, game);
        break;
    }
    case Screen::Selector: {
        RunningSelector game;
        DrawFrames(state, game);
        break;
    }
    case Screen::Menu: {
        RunningSelector game(MenuScene::kName);
        DrawFrames(state, game);
        break;
    }
    case Screen::Match: {
        RunningMatch game;
        DrawFrames(state, game);
        break;
    }
    }
}
BENCHMARK(BM_ScreenDrawFrame)
    ->ArgsProduct({{1}, {0, 1, 2, 3, 4, 5, 6}})
    ->ArgNames({"mode", "screen"})
    ->Unit(benchmark::kMillisecond);

// The whole frame of the selector, update and draw: standing still with its highlight and start
// button pulsing (hand 0), its list dragged up and down by a finger that pressed a card (1), or
// thrown and left to fly and spring (2). Scrolling should cost no more than twice the still
// frame.
void BM_SelectorFrame(benchmark::State& state)
{
    const auto hand = static_cast<Hand>(state.range(0));
    std::string error;
    auto target = StartDrawingLibraries() ? engine::OffscreenTarget::Create(error) : nullptr;
    if (!target) {
        state.SkipWithError(error.empty() ? SDL_GetError() : error.c_str());
        return;
    }
    RunningSelector selector;
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    int frame = 0;
    const auto step = [&] {
        QueueHand(hand, frame++);
        selector.Frame();
        renderer.DrawFrame(selector.GetEngine());
        SDL_RenderFlush(target->Sdl());
    };
    // Every card has been drawn at every scroll position the hand reaches.
    for (int i = 0; i < 4 * kSweepFrames; ++i) {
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
}
BENCHMARK(BM_SelectorFrame)
    ->Arg(static_cast<int>(Hand::Still))
    ->Arg(static_cast<int>(Hand::Dragging))
    ->Arg(static_cast<int>(Hand::Flicking))
    ->ArgName("hand")
    ->Unit(benchmark::kMillisecond);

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

} // namespace
