// What a scrolling list of cards costs on the headless software renderer at canvas size: twelve
// cards (a frame, a title, two buttons with labels and a score each) in a clipped scroll view,
// updated and drawn frame after frame: standing still (hand 0), dragged up and down by a finger
// (1), or thrown and left to fly and spring (2). Once warm none should create a texture or
// allocate, and scrolling should cost no more than twice the still frame.
#include "allocation_counter.h"
#include "scroll_hand.h"
#include "sdl_libraries.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scroll_rect_ex.h"
#include "engine/text_label.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kCards = 12;
constexpr float kCardPitch = 440;

engine::Image* AddShape(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size,
                        unsigned rgb)
{
    object->Transform().Place({0, 0}, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->shape = engine::ImageShape::RoundedRectangle;
    image->cornerRadius = 36;
    image->color = engine::Color::FromRgb(rgb);
    return image;
}

void AddText(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size,
             const std::string& text)
{
    object->Transform().Place({0, 0}, at, size);
    auto* label = object->AddComponent<engine::TextLabel>();
    label->fontSize = 56;
    label->color = engine::Color::FromRgb(0x203040);
    label->SetText(text);
}

void BuildCards(engine::Scene& scene)
{
    engine::GameObject* viewport = scene.CreateObject("verticalScrollRect");
    viewport->Transform().Place({0, 0}, {40, 200}, {1000, 1500});
    engine::ScrollRectEx* scroll = engine::ScrollRectEx::Build(*viewport, kCards * kCardPitch);
    for (int i = 0; i < kCards; ++i) {
        engine::GameObject* card = scroll->content->AddChild("card" + std::to_string(i));
        AddShape(card, {20, i * kCardPitch}, {960, 400}, 0xFFD27A);
        AddText(card->AddChild("titleText"), {40, 20}, {880, 100},
                "Actividad " + std::to_string(i));
        for (int v = 0; v < 2; ++v) {
            engine::GameObject* button = card->AddChild("variant" + std::to_string(v + 1));
            AddShape(button, {60 + v * 460.0f, 150}, {380, 160}, 0x40A0F0);
            AddText(button->AddChild("label"), {0, 0}, {380, 160}, "V" + std::to_string(v + 1));
        }
        AddText(card->AddChild("maxScoreVar1"), {40, 330}, {880, 60}, "Record 1234");
    }
}

void BM_ScrollListFrame(benchmark::State& state)
{
    const auto hand = static_cast<Hand>(state.range(0));
    const auto target = DrawingTarget(state);
    if (!target) {
        return;
    }
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    engine::Engine engine;
    engine.RegisterScene("Cards", BuildCards);
    engine.LoadSceneNow("Cards");
    const engine::RectTransform& list = engine.Find("verticalScrollRect/Content")->Transform();
    float travelled = 0;
    int frame = 0;
    const auto step = [&] {
        const float was = list.anchoredPosition.y;
        QueueHand(hand, frame++);
        engine.RunFrame(kDt);
        renderer.DrawFrame(engine);
        SDL_RenderFlush(target->Sdl());
        travelled += std::abs(list.anchoredPosition.y - was);
    };
    for (int i = 0; i < 4 * kSweepFrames; ++i) {
        step();
    }
    const int warmTextures = renderer.TexturesCreated();
    travelled = 0;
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
    state.counters["scrolled/frame"] = perFrame(travelled);
}
BENCHMARK(BM_ScrollListFrame)
    ->Arg(static_cast<int>(Hand::Still))
    ->Arg(static_cast<int>(Hand::Dragging))
    ->Arg(static_cast<int>(Hand::Flicking))
    ->ArgName("hand")
    ->Unit(benchmark::kMillisecond);

} // namespace
