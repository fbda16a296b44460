/*
 * Turns the raster of a rounded rectangle, filled or outline, into four corner pictures and a list
 * of solid bands. Slice works out a corner size, BandsOf derives from it where the solid parts
 * should lie, and PlainBetweenCorners tests that layout against the actual pixels before Cut
 * copies the corners out. A failure at any step yields no shape at all, so a caller never receives
 * a partly filled one.
 */
#include "engine/sliced_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Uint32 kOpaqueWhite = 0xFFFFFFFF;

bool Inside(const SDL_Rect& rect, int x, int y)
{
    return x >= rect.x && y >= rect.y && x < rect.x + rect.w && y < rect.y + rect.h;
}

// Every pixel outside the corners is opaque white inside a band and transparent elsewhere.
bool PlainBetweenCorners(SDL_Surface* pixels, int corner, const std::vector<SDL_Rect>& bands)
{
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        // The four corner squares are exempt because they are kept as pictures, curves and soft
        // edges included.
        const bool cornerRow = y < corner || y >= pixels->h - corner;
        for (int x = 0; x < pixels->w; ++x) {
            if (cornerRow && (x < corner || x >= pixels->w - corner)) {
                continue;
            }
            const bool banded = std::ranges::any_of(
                bands, [x, y](const SDL_Rect& band) { return Inside(band, x, y); });
            // Outside the bands only alpha counts, as the colour stored under a fully transparent
            // pixel never shows.
            if (banded ? row[x] != kOpaqueWhite : (row[x] >> 24) != 0) {
                return false;
            }
        }
    }
    return true;
}

// The bands never overlap each other or the corners. A filled 400 by 300 shape with corner 21
// gives a full-height middle 358 wide and two sides of 21 by 258.
std::vector<SDL_Rect> BandsOf(ImageShape shape, int width, int height, int corner, int outline)
{
    const int middle = width - 2 * corner, side = height - 2 * corner;
    std::vector<SDL_Rect> bands;
    if (shape == ImageShape::RoundedOutline) {
        bands = {{corner, 0, middle, outline},
                 {corner, height - outline, middle, outline},
                 {0, corner, outline, side},
                 {width - outline, corner, outline, side}};
    }
    else {
        bands = {{corner, 0, middle, height},
                 {0, corner, corner, side},
                 {width - corner, corner, corner, side}};
    }
    std::erase_if(bands, [](const SDL_Rect& band) { return band.w <= 0 || band.h <= 0; });
    return bands;
}

SurfaceHandle Cut(SDL_Surface* pixels, const SDL_Rect& rect)
{
    SurfaceHandle piece(
        SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (piece) {
        // Without this the blit could blend, changing the half-transparent pixels of the rounding
        // instead of copying them with their alpha.
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
        SDL_Rect from = rect;
        SDL_BlitSurface(pixels, &from, piece.get(), nullptr);
    }
    return piece;
}

} // namespace

std::optional<SlicedShape> SlicedShape::Slice(SDL_Surface* raster, ImageShape shape, int radius,
                                              int outline)
{
    if (!raster || (shape != ImageShape::RoundedRectangle && shape != ImageShape::RoundedOutline)) {
        return std::nullopt;
    }
    const int width = raster->w, height = raster->h;
    // One pixel past the rounding, where the edges are straight.
    const int corner = std::max(std::min(radius, std::min(width, height) / 2), outline) + 1;
    // The corners may take at most half of the shorter side, which also keeps the bands' lengths
    // positive: radius 20 with outline 2 gives corner 21, so that side must be at least 84.
    if (width * height < kSmallestArea || 4 * corner > std::min(width, height)) {
        return std::nullopt;
    }
    // The plainness test reads raw 32-bit values with alpha in the top byte, so it needs this
    // format.
    const SurfaceHandle pixels(SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) {
        return std::nullopt;
    }
    SlicedShape sliced;
    sliced.width = width;
    sliced.height = height;
    sliced.bands = BandsOf(shape, width, height, corner, outline);
    if (!PlainBetweenCorners(pixels.get(), corner, sliced.bands)) {
        return std::nullopt;
    }
    const SDL_Rect places[] = {{0, 0, corner, corner},
                               {width - corner, 0, corner, corner},
                               {0, height - corner, corner, corner},
                               {width - corner, height - corner, corner, corner}};
    for (std::size_t i = 0; i < sliced.corners.size(); ++i) {
        sliced.corners[i].at = places[i];
        sliced.corners[i].picture = TintedTexture(Cut(pixels.get(), places[i]));
        if (sliced.corners[i].picture.Empty()) {
            return std::nullopt;
        }
    }
    return sliced;
}

} // namespace engine
