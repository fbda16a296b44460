#include "engine/overlay_backdrop.h"

#include "engine/canvas.h"

#include <cmath>

namespace engine {

void OverlayBackdrop::BeginFrame(SDL_Renderer* renderer, float pixelScale, SDL_Color clearColour)
{
    count = 0;
    reused = false;
    mode = Mode::Draw;
    if (dimAt == 0) {
        Forget();
        return;
    }
    const int wide = static_cast<int>(std::lround(static_cast<float>(kCanvasWidth) * pixelScale));
    const int high = static_cast<int>(std::lround(static_cast<float>(kCanvasHeight) * pixelScale));
    scale = pixelScale;
    if (valid && composed == under && wide == width && high == height) {
        mode = Mode::Copy;
    }
    else if (under == previous && Make(renderer, wide, high) &&
             SDL_SetRenderTarget(renderer, texture.get()) == 0) {
        // A target starts unscaled; the frame is drawn in canvas units at the output's scale.
        SDL_RenderSetScale(renderer, pixelScale, pixelScale);
        SDL_SetRenderDrawColor(renderer, clearColour.r, clearColour.g, clearColour.b,
                               clearColour.a);
        SDL_RenderClear(renderer);
        mode = Mode::Compose;
    }
    previous = under;
}

bool OverlayBackdrop::Make(SDL_Renderer* renderer, int wide, int high)
{
    if (texture && wide == width && high == height) {
        return true;
    }
    valid = false;
    texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    wide, high));
    width = wide;
    height = high;
    if (!texture) {
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return true;
}

bool OverlayBackdrop::Hidden()
{
    ++count;
    return mode == Mode::Copy && count <= dimAt;
}

void OverlayBackdrop::AfterCommand(SDL_Renderer* renderer)
{
    if (mode == Mode::Draw || count != dimAt) {
        return;
    }
    reused = mode == Mode::Copy;
    if (mode == Mode::Compose) {
        SDL_SetRenderTarget(renderer, nullptr);
        composed = under;
        valid = true;
    }
    mode = Mode::Draw;
    // The middle of the pixels it should land on: SDL truncates the scaled rectangle.
    const SDL_FRect box{0.5f / scale, 0.5f / scale, (static_cast<float>(width) + 0.5f) / scale,
                        (static_cast<float>(height) + 0.5f) / scale};
    SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.get(), 255);
    SDL_RenderCopyF(renderer, texture.get(), nullptr, &box);
}

void OverlayBackdrop::EndFrame(SDL_Renderer* renderer)
{
    if (mode == Mode::Compose) {
        SDL_SetRenderTarget(renderer, nullptr);
        valid = false;
    }
    mode = Mode::Draw;
}

void OverlayBackdrop::Forget()
{
    texture.reset();
    valid = false;
    previous = 0;
    mode = Mode::Draw;
}

} // namespace engine
