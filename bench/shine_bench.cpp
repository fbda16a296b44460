// What a shine costs on the headless software renderer: a row of pictures of a card's and an
// emblem's size, each sharing one material with its twin, drawn frame after frame while their
// shines sweep (update and draw timed together), against the same pictures with the shine off.
// Once warm a shine frame must make no texture and allocate nothing; the band costs its rewrite
// and one blended copy per picture.
#include "allocation_counter.h"
#include "sdl_libraries.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/material.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "presentation/shine_effect.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60;

void BuildPictures(engine::Scene& scene, bool shine)
{
    const struct {
        const char* sprite;
        engine::Rect rect;
    } pictures[] = {{"Art/Selector/card_face.svg", {90, 100, 900, 300}},
                    {"Art/Selector/card_face.svg", {90, 450, 900, 300}},
                    {"Art/Menu/logo.svg", {90, 800, 450, 450}},
                    {"Art/Menu/logo.svg", {540, 800, 450, 450}}};
    std::shared_ptr<engine::Material> material;
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        if (i % 2 == 0) {
            material = std::make_shared<engine::Material>();
        }
        engine::GameObject* object = scene.CreateObject("picture" + std::to_string(i));
        object->Transform().Place({0, 0}, {pictures[i].rect.x, pictures[i].rect.y},
                                  {pictures[i].rect.width, pictures[i].rect.height});
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(pictures[i].sprite);
        image->material = material;
        if (shine && i % 2 == 0) {
            auto* effect = object->AddComponent<ShineEffect>();
            // No pause, so every timed frame moves a band.
            effect->waitBetweenShines = 0;
        }
    }
}

// Range 0: the shine off; 1: sweeping.
void BM_ShineFrame(benchmark::State& state)
{
    const auto target = DrawingTarget(state);
    if (!target) {
        return;
    }
    const bool shine = state.range(0) != 0;
    engine::Engine engine;
    engine.RegisterScene("Shine", [shine](engine::Scene& scene) { BuildPictures(scene, shine); });
    engine.LoadSceneNow("Shine");
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    // Warm: a whole sweep, so every band texture is made.
    for (int frame = 0; frame < 60; ++frame) {
        engine.RunFrame(kDt);
        renderer.DrawFrame(engine);
    }
    const int warmTextures = renderer.TexturesCreated();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Count();
        engine::Input::BeginFrame();
        engine.RunFrame(kDt);
        renderer.DrawFrame(engine);
        SDL_RenderFlush(target->Sdl());
        allocations += AllocationCounter::Count() - before;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["textures/frame"] = (renderer.TexturesCreated() - warmTextures) / iterations;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / iterations;
    state.counters["band textures"] = static_cast<double>(renderer.Shine().Overlays());
}
BENCHMARK(BM_ShineFrame)->Arg(0)->Arg(1)->ArgName("shine")->Unit(benchmark::kMillisecond);

} // namespace
