// Drawing costs on the headless software renderer at canvas size: a full-screen texture copy as
// the reference, and a busy frame of shapes and labels through the engine's renderer.
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/text_label.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The static local runs TTF_Init on the first call only. The benchmark library may call BusyFrame
// several times per argument, and later calls just return the stored result.
bool StartFonts()
{
    static const bool started = TTF_Init() == 0;
    return started;
}

void FullScreenTextureCopy(benchmark::State& state)
{
    std::string error;
    auto target = engine::OffscreenTarget::Create(error);
    engine::SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(
        0, engine::kCanvasWidth, engine::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // In ARGB8888 the top byte is alpha, here 0xC0 (192 of 255). The picture is partly
    // see-through, so the copy has to mix pixels and cannot simply overwrite them.
    SDL_FillRect(picture.get(), nullptr, 0xC0FFAA33);
    engine::TextureHandle texture(SDL_CreateTextureFromSurface(target->Sdl(), picture.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        // A modulation of 255 leaves colour and alpha unchanged, so the loop measures a plain
        // blended copy.
        SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.get(), 255);
        SDL_RenderCopy(target->Sdl(), texture.get(), nullptr, nullptr);
        // SDL may queue draw commands. The flush makes the copy run inside the timed iteration
        // instead of at some later call.
        SDL_RenderFlush(target->Sdl());
    }
}
BENCHMARK(FullScreenTextureCopy)->Unit(benchmark::kMillisecond);

// 60 rounded keys of 160 px in a grid and 20 labels over them; with `changing` set, every label
// shows a new number each frame (a countdown everywhere at once); with `turned` set, all of it is
// turned upside down, as the far side of a two-player screen is.
void BusyFrame(benchmark::State& state)
{
    const bool changing = state.range(0) != 0;
    const bool turned = state.range(1) != 0;
    StartFonts();
    std::string error;
    auto target = engine::OffscreenTarget::Create(error);
    engine::Resources resources(FS_SOURCE_ASSETS);
    engine::Renderer renderer(target->Sdl(), resources);
    engine::Engine engine;
    std::vector<engine::TextLabel*> labels;
    engine.RegisterScene("Busy", [&](engine::Scene& scene) {
        engine::GameObject* root = scene.CreateObject("root");
        root->Transform().Stretch();
        root->Transform().rotationZ = turned ? 180 : 0;
        for (int i = 0; i < 60; ++i) {
            engine::GameObject* key = root->AddChild("key" + std::to_string(i));
            key->Transform().Place({0, 0}, {20.0f + (i % 6) * 175.0f, 40.0f + (i / 6) * 185.0f},
                                   {160, 160});
            auto* image = key->AddComponent<engine::Image>();
            image->shape = engine::ImageShape::RoundedRectangle;
            image->cornerRadius = 32;
            image->color = engine::Color::FromRgb(0x40A0F0, 0.9f);
        }
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* object = root->AddChild("label" + std::to_string(i));
            object->Transform().Place({0, 0}, {40.0f + (i % 2) * 520.0f, 40.0f + (i / 2) * 185.0f},
                                      {480, 120});
            auto* label = object->AddComponent<engine::TextLabel>();
            label->fontSize = 64;
            label->color = engine::Color::FromRgb(0x202020);
            label->SetText("Puntos " + std::to_string(100 + i));
            labels.push_back(label);
        }
    });
    engine.LoadSceneNow("Busy");
    renderer.DrawFrame(engine);
    int frame = 0;
    std::string text;
    for (auto _ : state) {
        if (changing) {
            ++frame;
            for (engine::TextLabel* label : labels) {
                text = "Puntos ";
                text += std::to_string(frame % 1000);
                label->SetText(text);
            }
        }
        renderer.DrawFrame(engine);
        SDL_RenderFlush(target->Sdl());
    }
    state.counters["textures"] = renderer.TexturesCreated();
}
BENCHMARK(BusyFrame)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"changingText", "turned"})
    ->Unit(benchmark::kMillisecond);

} // namespace
