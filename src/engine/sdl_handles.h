// Owning handles for SDL objects, so textures and surfaces are released by their owner's
// destructor and never by hand.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SdlDestroyer {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using TextureHandle = std::unique_ptr<SDL_Texture, SdlDestroyer>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDestroyer>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDestroyer>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDestroyer>;

} // namespace engine
