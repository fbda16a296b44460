#include "engine/sliced_picture.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

const Uint32* Row(SDL_Surface* pixels, int y)
{
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                           y * pixels->pitch);
}

bool SameColumns(SDL_Surface* pixels, int a, int b)
{
    for (int y = 0; y < pixels->h; ++y) {
        if (Row(pixels, y)[a] != Row(pixels, y)[b]) {
            return false;
        }
    }
    return true;
}

bool SameRows(SDL_Surface* pixels, int a, int b)
{
    return std::equal(Row(pixels, a), Row(pixels, a) + pixels->w, Row(pixels, b));
}

// The cuts of one axis: {0, W} when it does not repeat, else {0, start, end, W} around the run
// of lines equal to the middle one.
template <class Same> std::vector<int> Cuts(int length, Same&& same)
{
    const int middle = length / 2;
    int start = middle, end = middle + 1;
    while (start > 0 && same(start - 1, middle)) {
        --start;
    }
    while (end < length && same(end, middle)) {
        ++end;
    }
    if (end - start < SlicedPicture::kShortestRun) {
        return {0, length};
    }
    return {0, start, end, length};
}

// Whether every pixel of `rect` has this value, or, with `alphaOnly`, this alpha.
bool All(SDL_Surface* pixels, const SDL_Rect& rect, Uint32 value, bool alphaOnly)
{
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const Uint32* row = Row(pixels, y);
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            if (alphaOnly ? (row[x] >> 24) != (value >> 24) : row[x] != value) {
                return false;
            }
        }
    }
    return true;
}

// The longest run of rows of `rect` opaque all along, as a part of it; empty when none.
SDL_Rect OpaqueRows(SDL_Surface* pixels, const SDL_Rect& rect)
{
    SDL_Rect best{rect.x, rect.y, rect.w, 0};
    int start = rect.y;
    for (int y = rect.y; y <= rect.y + rect.h; ++y) {
        const bool opaque =
            y < rect.y + rect.h && All(pixels, {rect.x, y, rect.w, 1}, 0xFF000000, true);
        if (!opaque) {
            if (y - start > best.h) {
                best = {rect.x, start, rect.w, y - start};
            }
            start = y + 1;
        }
    }
    return best;
}

// The cell in up to three: above its opaque rows, those rows, and below them.
std::vector<std::pair<SDL_Rect, bool>> SplitOpaque(SDL_Surface* pixels, const SDL_Rect& cell)
{
    const SDL_Rect band = OpaqueRows(pixels, cell);
    if (band.h < SlicedPicture::kOpaqueRows) {
        return {{cell, false}};
    }
    const int below = band.y + band.h;
    std::vector<std::pair<SDL_Rect, bool>> parts{
        {{cell.x, cell.y, cell.w, band.y - cell.y}, false},
        {band, true},
        {{cell.x, below, cell.w, cell.y + cell.h - below}, false}};
    std::erase_if(parts, [](const auto& part) { return part.first.h <= 0; });
    return parts;
}

SurfaceHandle Cut(SDL_Surface* pixels, const SDL_Rect& rect)
{
    SurfaceHandle piece(
        SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (piece) {
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
        SDL_Rect from = rect;
        SDL_BlitSurface(pixels, &from, piece.get(), nullptr);
    }
    return piece;
}

} // namespace

std::optional<SlicedPicture> SlicedPicture::Slice(SDL_Surface* raster)
{
    if (!raster || raster->w * raster->h < kSmallestArea) {
        return std::nullopt;
    }
    const SurfaceHandle pixels(SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) {
        return std::nullopt;
    }
    SDL_Surface* image = pixels.get();
    const std::vector<int> xs =
        Cuts(image->w, [image](int a, int b) { return SameColumns(image, a, b); });
    const std::vector<int> ys =
        Cuts(image->h, [image](int a, int b) { return SameRows(image, a, b); });
    if (xs.size() == 2 && ys.size() == 2) {
        return std::nullopt;
    }
    SlicedPicture sliced;
    sliced.width = image->w;
    sliced.height = image->h;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const SDL_Rect at{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (at.w <= 0 || at.h <= 0 || All(image, at, 0, true)) {
                continue;
            }
            // The middle cell of a sliced axis repeats: a tile of it is enough.
            const bool tiledX = xs.size() == 4 && i == 1, tiledY = ys.size() == 4 && j == 1;
            for (const auto& [part, opaque] : SplitOpaque(image, at)) {
                if (All(image, part, 0, true)) {
                    continue;
                }
                const SDL_Rect tile{part.x, part.y, tiledX ? std::min(kTile, part.w) : part.w,
                                    tiledY ? std::min(kTile, part.h) : part.h};
                Piece piece{part, {}, All(image, part, 0xFFFFFFFF, false), opaque};
                if (!piece.plain) {
                    piece.tile = TintedTexture(Cut(image, tile));
                    if (piece.tile.Empty()) {
                        return std::nullopt;
                    }
                }
                sliced.pieces.push_back(std::move(piece));
            }
        }
    }
    return sliced;
}

} // namespace engine
