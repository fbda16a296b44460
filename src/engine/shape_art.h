// The SVG documents of the plain shapes (rectangles, rounded or outlined, and ellipses), white and
// tinted when drawn, so that shapes get the same anti-aliased edges as the pictures; and how a
// large rectangle is sliced without rasterising it whole.
#pragma once

#include "engine/image.h"
#include "engine/sliced_picture.h"

#include <optional>
#include <string>

namespace engine {

class ShapeArt {
public:
    static std::string Svg(ImageShape shape, int width, int height, int radius, int outline);
    // A rectangle, rounded or outlined, is alike along its middle whatever its size: it is
    // rasterised only as large as its corners and a tile of its middle need, and its pieces are
    // spread to the size, the pieces slicing its whole raster gives; a card the height of the
    // screen then never exists as megabytes of pixels. None when that is not smaller.
    static std::optional<SlicedPicture> Sliced(ImageShape shape, int width, int height, int radius,
                                               int outline);
    // The side it is rasterised at for a side of `length` with corners `corner` pixels long, along
    // an axis the rasteriser samples `rows` times a pixel. The far corner keeps the binary
    // exponent of its coordinates, in pixels and in samples (the float rounding of the rasteriser
    // then stays the same there, only shifted by whole pixels), and the middle keeps room for a
    // whole tile; `length` when no smaller side does.
    static int SlicedSide(int length, int corner, int rows);
};

} // namespace engine
