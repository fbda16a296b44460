// The game's icon, drawn from its SVG by the rasteriser that draws the rest of the art: for the
// window at run time, and at build time for the PNG sizes of the desktop's icon theme, so the
// two never differ.
#pragma once

#include "engine/sdl_handles.h"

#include <SDL.h>

#include <string>

namespace engine {

class SvgIcon {
public:
    // Big enough for a dock on a high-density screen; the desktop scales it down elsewhere.
    static constexpr int kWindowIconSize = 128;

    // The picture at `path` as a square of `size` pixels; none, with SDL_image's error, when it
    // is missing or not a picture.
    static SurfaceHandle Rasterise(const std::string& path, int size);
    // False, leaving the window's icon as it was, when the picture cannot be drawn.
    static bool ApplyToWindow(SDL_Window* window, const std::string& path);
};

} // namespace engine
