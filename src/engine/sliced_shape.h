// A large rounded rectangle (or its outline) kept as its four corners: the rest of it is plain
// colour, drawn as solid bands. A panel the size of the screen then costs a few kilobytes of
// texture instead of four bytes per pixel for its picture and again for each colour it is drawn
// in, and its middle is a fill instead of a blended copy.
//
// The corners are cut from the shape's own raster and the bands are where that raster was found
// plain (opaque white inside a band, transparent elsewhere), so the pieces put back together are
// the raster's pixels exactly; a raster that is not plain there is not sliced.
#pragma once

#include "engine/image.h"
#include "engine/sdl_handles.h"
#include "engine/tinted_texture.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

namespace engine {

class SlicedShape {
public:
    struct Corner {
        // In the shape's pixels, from its top-left.
        SDL_Rect at;
        TintedTexture picture;
    };

    // Shapes smaller than this many pixels are one copy each: slicing would only add commands.
    static constexpr int kSmallestArea = 256 * 256;

    // None when the shape gains nothing from slicing or its raster is not plain between corners.
    static std::optional<SlicedShape> Slice(SDL_Surface* raster, ImageShape shape, int radius,
                                            int outline);

    int Width() const { return width; }
    int Height() const { return height; }
    std::array<Corner, 4>& Corners() { return corners; }
    // The solid parts in the shape's pixels, drawn in the shape's colour.
    const std::vector<SDL_Rect>& Bands() const { return bands; }

private:
    int width = 0;
    int height = 0;
    std::array<Corner, 4> corners;
    std::vector<SDL_Rect> bands;
};

} // namespace engine
