#include "engine/sliced_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

const Uint32* Row(SDL_Surface* pixels, int y)
{
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                           y * pixels->pitch);
}

// The columns equal to the middle one around it, [start, end): found row by row, along memory.
std::pair<int, int> ColumnRun(SDL_Surface* pixels)
{
    const int middle = pixels->w / 2;
    int start = 0, end = pixels->w;
    for (int y = 0; y < pixels->h && end - start >= SlicedPicture::kShortestRun; ++y) {
        const Uint32* row = Row(pixels, y);
        const Uint32 here = row[middle];
        for (int x = middle; x > start; --x) {
            if (row[x - 1] != here) {
                start = x;
                break;
            }
        }
        for (int x = middle + 1; x < end; ++x) {
            if (row[x] != here) {
                end = x;
                break;
            }
        }
    }
    return {start, end};
}

bool SameRows(SDL_Surface* pixels, int a, int b)
{
    return std::equal(Row(pixels, a), Row(pixels, a) + pixels->w, Row(pixels, b));
}

// The cuts of one axis around the run [start, end) of lines equal to the middle one: {0, W}
// when it is too short to tile.
std::vector<int> Cuts(int length, int start, int end)
{
    if (end - start < SlicedPicture::kShortestRun) {
        return {0, length};
    }
    return {0, start, end, length};
}

std::pair<int, int> RowRun(SDL_Surface* pixels)
{
    const int middle = pixels->h / 2;
    int start = middle, end = middle + 1;
    while (start > 0 && SameRows(pixels, start - 1, middle)) {
        --start;
    }
    while (end < pixels->h && SameRows(pixels, end, middle)) {
        ++end;
    }
    return {start, end};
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

// The part of `rect` holding ink: the rows and columns of alpha 0 around it left out. A copy
// leaves the pixels under such texels as they were, but the software renderer still reads
// and weighs each one (the edge of a ring is mostly its hollow inside). Along a repeating axis
// every line is alike, so a tile's repeats stay aligned.
SDL_Rect InkBox(SDL_Surface* pixels, const SDL_Rect& rect)
{
    SDL_Rect ink = rect;
    while (ink.h > 0 && All(pixels, {ink.x, ink.y, ink.w, 1}, 0, true)) {
        ++ink.y;
        --ink.h;
    }
    while (ink.h > 0 && All(pixels, {ink.x, ink.y + ink.h - 1, ink.w, 1}, 0, true)) {
        --ink.h;
    }
    while (ink.w > 0 && All(pixels, {ink.x, ink.y, 1, ink.h}, 0, true)) {
        ++ink.x;
        --ink.w;
    }
    while (ink.w > 0 && All(pixels, {ink.x + ink.w - 1, ink.y, 1, ink.h}, 0, true)) {
        --ink.w;
    }
    return ink;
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

// Whole numbers of the pieces' bytes, in the machine's order: the cache is the machine's own.
void Put(std::vector<unsigned char>& to, std::int32_t value)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    to.insert(to.end(), bytes, bytes + sizeof value);
}

class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes(bytes) {}
    bool Get(std::int32_t& value) { return Take(&value, sizeof value); }
    bool Take(void* to, std::size_t size)
    {
        if (bytes.size() < size) {
            return false;
        }
        std::memcpy(to, bytes.data(), size);
        bytes = bytes.subspan(size);
        return true;
    }
    bool AtEnd() const { return bytes.empty(); }

private:
    std::span<const unsigned char> bytes;
};

constexpr std::int32_t kPlain = 1, kOpaque = 2;

bool Within(const SDL_Rect& at, int width, int height)
{
    return at.x >= 0 && at.y >= 0 && at.w >= 1 && at.h >= 1 && at.x <= width - at.w &&
           at.y <= height - at.h;
}

} // namespace

std::vector<unsigned char> SlicedPicture::ToBytes() const
{
    std::vector<unsigned char> bytes;
    Put(bytes, width);
    Put(bytes, height);
    Put(bytes, static_cast<std::int32_t>(pieces.size()));
    for (const Piece& piece : pieces) {
        const SDL_Surface* tile = piece.plain ? nullptr : piece.tile.KeptPixels();
        if (!piece.plain && !tile) {
            return {};
        }
        for (const int value : {piece.at.x, piece.at.y, piece.at.w, piece.at.h,
                                (piece.plain ? kPlain : 0) | (piece.opaque ? kOpaque : 0),
                                tile ? tile->w : 0, tile ? tile->h : 0}) {
            Put(bytes, value);
        }
        for (int y = 0; tile && y < tile->h; ++y) {
            const auto* row = static_cast<const unsigned char*>(tile->pixels) + y * tile->pitch;
            bytes.insert(bytes.end(), row, row + tile->w * 4);
        }
    }
    return bytes;
}

std::optional<SlicedPicture> SlicedPicture::FromBytes(std::span<const unsigned char> bytes)
{
    Reader reader(bytes);
    SlicedPicture sliced;
    std::int32_t count = 0;
    // Each piece takes 28 bytes at least: a count beyond that is damage, not a picture.
    if (!reader.Get(sliced.width) || !reader.Get(sliced.height) || !reader.Get(count) ||
        sliced.width < 1 || sliced.height < 1 || sliced.width > kLargestSide ||
        sliced.height > kLargestSide || count < 1 ||
        static_cast<std::size_t>(count) > bytes.size() / 28) {
        return std::nullopt;
    }
    sliced.pieces.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        Piece piece{};
        std::int32_t flags = 0, tileWidth = 0, tileHeight = 0;
        if (!reader.Get(piece.at.x) || !reader.Get(piece.at.y) || !reader.Get(piece.at.w) ||
            !reader.Get(piece.at.h) || !reader.Get(flags) || !reader.Get(tileWidth) ||
            !reader.Get(tileHeight) || !Within(piece.at, sliced.width, sliced.height) ||
            (flags & ~(kPlain | kOpaque)) != 0) {
            return std::nullopt;
        }
        piece.plain = (flags & kPlain) != 0;
        piece.opaque = (flags & kOpaque) != 0;
        if (piece.plain) {
            if (tileWidth != 0 || tileHeight != 0) {
                return std::nullopt;
            }
        }
        else {
            if (tileWidth < 1 || tileHeight < 1 || tileWidth > piece.at.w ||
                tileHeight > piece.at.h) {
                return std::nullopt;
            }
            SurfaceHandle tile(SDL_CreateRGBSurfaceWithFormat(0, tileWidth, tileHeight, 32,
                                                              SDL_PIXELFORMAT_ARGB8888));
            for (int y = 0; tile && y < tileHeight; ++y) {
                if (!reader.Take(static_cast<unsigned char*>(tile->pixels) + y * tile->pitch,
                                 static_cast<std::size_t>(tileWidth) * 4)) {
                    return std::nullopt;
                }
            }
            piece.tile = TintedTexture(std::move(tile));
            if (piece.tile.Empty()) {
                return std::nullopt;
            }
        }
        sliced.pieces.push_back(std::move(piece));
    }
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    return sliced;
}

std::optional<SlicedPicture> SlicedPicture::Slice(SDL_Surface* raster)
{
    if (!raster || raster->w * raster->h < kSmallestArea) {
        return std::nullopt;
    }
    // A raster is nearly always ARGB8888 already, or SDL_image's ABGR8888, which slices alike:
    // the cuts only compare texels and their alpha, and each piece is turned as it is cut. A copy
    // of a screen-sized raster would be megabytes more at the moment a first launch holds the
    // most.
    SurfaceHandle converted;
    SDL_Surface* image = raster;
    const Uint32 format = raster->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        converted.reset(SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0));
        image = converted.get();
    }
    if (!image) {
        return std::nullopt;
    }
    const auto [left, right] = ColumnRun(image);
    const auto [top, bottom] = RowRun(image);
    const std::vector<int> xs = Cuts(image->w, left, right);
    const std::vector<int> ys = Cuts(image->h, top, bottom);
    if (xs.size() == 2 && ys.size() == 2) {
        return std::nullopt;
    }
    SlicedPicture sliced;
    sliced.width = image->w;
    sliced.height = image->h;
    sliced.columns = xs.size() == 4 ? std::pair{xs[1], xs[2]} : std::pair{0, 0};
    sliced.rows = ys.size() == 4 ? std::pair{ys[1], ys[2]} : std::pair{0, 0};
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const SDL_Rect at{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (at.w <= 0 || at.h <= 0 || All(image, at, 0, true)) {
                continue;
            }
            // The middle cell of a sliced axis repeats: a tile of it is enough.
            const bool tiledX = xs.size() == 4 && i == 1, tiledY = ys.size() == 4 && j == 1;
            for (const auto& [whole, opaque] : SplitOpaque(image, at)) {
                const SDL_Rect part = InkBox(image, whole);
                if (part.w <= 0 || part.h <= 0) {
                    continue;
                }
                const SDL_Rect tile{part.x, part.y, tiledX ? std::min(kTile, part.w) : part.w,
                                    tiledY ? std::min(kTile, part.h) : part.h};
                Piece piece{part, {}, All(image, part, 0xFFFFFFFF, false), opaque};
                if (!piece.plain) {
                    piece.tile = TintedTexture(TintedTexture::Cropped(image, tile));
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

bool SlicedPicture::Stretch(int newWidth, int newHeight)
{
    const int wider = newWidth - width, taller = newHeight - height;
    if (wider < 0 || taller < 0 || (wider > 0 && columns.first == columns.second) ||
        (taller > 0 && rows.first == rows.second)) {
        return false;
    }
    // Along one axis: a piece in the run grows with it, one past it moves.
    const auto spread = [](int& start, int& length, const std::pair<int, int>& run, int more) {
        if (start >= run.second) {
            start += more;
        }
        else if (start >= run.first) {
            length += more;
        }
    };
    for (Piece& piece : pieces) {
        spread(piece.at.x, piece.at.w, columns, wider);
        spread(piece.at.y, piece.at.h, rows, taller);
    }
    columns.second += wider;
    rows.second += taller;
    width = newWidth;
    height = newHeight;
    return true;
}

} // namespace engine
