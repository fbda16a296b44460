/*
 * Rasterises an SVG file to a square surface and can set the result as a window's icon.
 */
#include "engine/svg_icon.h"

#include <SDL_image.h>

namespace engine {

SurfaceHandle SvgIcon::Rasterise(const std::string& path, int size)
{
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) {
        return nullptr;
    }
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, size, size));
    // The SVG loader leaves the source open, so it is closed here even when drawing failed.
    SDL_RWclose(source);
    return surface;
}

bool SvgIcon::ApplyToWindow(SDL_Window* window, const std::string& path)
{
    const SurfaceHandle icon = Rasterise(path, kWindowIconSize);
    if (!icon) {
        return false;
    }
    SDL_SetWindowIcon(window, icon.get());
    return true;
}

} // namespace engine
