/*
 * Writes plain shapes as SVG text and, for large rectangles, works out a smaller raster that can
 * be cut up and spread to the full size. Sliced asks SlicedSide for each side, has the Svg
 * document of that smaller size rasterised, and slices the result. An empty answer tells the
 * caller that slicing does not serve this shape or size.
 */
#include "engine/shape_art.h"

#include "engine/raster_workers.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace engine {

namespace {

// SDL_image's rasteriser samples each row of pixels five times, at coordinates five times the
// pixel's.
constexpr int kSubRows = 5;

// to_chars writes a decimal point in any locale, where a comma would break the SVG, and the
// shortest digits that read back as the same float.
std::string Number(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

std::string ShapeArt::Svg(ImageShape shape, int width, int height, int radius, int outline)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A radius past half the shorter side is cut to it: 30 on a 40 by 20 shape becomes 10.
    const float r = std::min(static_cast<float>(radius), std::min(w, h) * 0.5f);
    const float inset = static_cast<float>(outline) * 0.5f;
    std::string body;
    switch (shape) {
    case ImageShape::Ellipse:
        body = "<ellipse cx='" + Number(w * 0.5f) + "' cy='" + Number(h * 0.5f) + "' rx='" +
               Number(w * 0.5f) + "' ry='" + Number(h * 0.5f) + "' fill='#fff'/>";
        break;
    case ImageShape::RoundedOutline:
        // A stroke straddles its path, so the path runs half an outline inside the edge. With
        // radius 10 and outline 4 the path's radius is 8 and the outer edge's is 10.
        body = "<rect x='" + Number(inset) + "' y='" + Number(inset) + "' width='" +
               Number(w - 2 * inset) + "' height='" + Number(h - 2 * inset) + "' rx='" +
               Number(std::max(0.0f, r - inset)) + "' fill='none' stroke='#fff' stroke-width='" +
               Number(static_cast<float>(outline)) + "'/>";
        break;
    default:
        body = "<rect width='" + Number(w) + "' height='" + Number(h) + "' rx='" + Number(r) +
               "' fill='#fff'/>";
        break;
    }
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + Number(w) + "' height='" +
           Number(h) + "' viewBox='0 0 " + Number(w) + " " + Number(h) + "'>" + body + "</svg>";
}

int ShapeArt::SlicedSide(int length, int corner, int rows)
{
    int side = 2 * corner + SlicedPicture::kTile;
    for (const int scale : {1, rows}) {
        // The far corner, from where it starts to a pixel past the end, at this scale.
        const unsigned start = static_cast<unsigned>(std::max(0, (length - corner) * scale));
        const unsigned end = static_cast<unsigned>((length + 1) * scale);
        const unsigned binade = std::bit_floor(std::max(1u, start));
        // The far corner crosses a power of two here, so no shorter side keeps one exponent across
        // it: length 1030 with corner 12 spans 1018 to 1031, across 1024.
        if (end >= 2 * binade) {
            return length;
        }
        // The corner may start no lower than the power of two, rounded up to a whole pixel. For
        // length 1000, corner 12 and 5 rows, scale 1 asks for 512 + 12 = 524 and scale 5 for 820 +
        // 12 = 832.
        side = std::max(side, static_cast<int>((binade + scale - 1) / scale) + corner);
    }
    return std::min(length, side);
}

std::optional<SlicedPicture> ShapeArt::Sliced(ImageShape shape, int width, int height, int radius,
                                              int outline)
{
    if (shape == ImageShape::Ellipse || shape == ImageShape::Sprite) {
        return std::nullopt;
    }
    // Past the radius and the outline, a pixel for the edge's anti-aliasing and one to spare.
    const int corner = std::max(radius, 0) + std::max(outline, 0) + 2;
    const int smallWidth = SlicedSide(width, corner, 1);
    const int smallHeight = SlicedSide(height, corner, kSubRows);
    // One shorter side is enough to go on; only when both stay whole is there nothing to gain.
    if (smallWidth == width && smallHeight == height) {
        return std::nullopt;
    }
    const SurfaceHandle raster = RasterWorkers::RasterisedAsMade(
        Svg(shape, smallWidth, smallHeight, radius, outline), smallWidth, smallHeight);
    std::optional<SlicedPicture> sliced = SlicedPicture::Slice(raster.get());
    if (!sliced || !sliced->Stretch(width, height)) {
        return std::nullopt;
    }
    return sliced;
}

} // namespace engine
