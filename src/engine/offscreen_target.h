// Headless drawing: a software renderer on a canvas-sized ARGB surface, for tests, automation
// and screenshots. Frames drawn here are only looked at when a screenshot or a test asks.
#pragma once

#include "engine/canvas.h"
#include "engine/sdl_handles.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class OffscreenTarget {
public:
    // None, with `error` set, when the surface or its renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> Create(std::string& error, int width = kCanvasWidth,
                                                   int height = kCanvasHeight);

    // Only Create makes one, so a target always has its surface and renderer.
    class Token {
        friend class OffscreenTarget;
        Token() = default;
    };
    OffscreenTarget(Token, SurfaceHandle surface, RendererHandle renderer);

    SDL_Renderer* Sdl() const { return renderer.get(); }
    SDL_Surface* Surface() const { return surface.get(); }
    // The colour of one pixel of the last drawing (transparent black outside the surface).
    SDL_Color PixelAt(int x, int y) const;
    // Writes the surface as a PNG; false, with an error line, when it cannot.
    bool SaveScreenshot(const std::string& path) const;

private:
    SurfaceHandle surface;
    RendererHandle renderer;
};

} // namespace engine
