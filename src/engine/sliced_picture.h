// A large picture whose middle repeats (a panel, a card, a frame) kept as its corners and short
// tiles of its edges and middle instead of whole: a card the width of the screen then costs tens
// of kilobytes of texture for each colour it is drawn in instead of megabytes. Its middle, where
// it is plain opaque white, is drawn as a solid fill in the graphic's colour when that is opaque.
//
// Found from the raster itself: the columns equal to the middle one form a run, and so do the
// rows; the pieces are cut from the raster, so the copies put back together give its pixels
// exactly. A picture with no long run (a blob, an icon) is not sliced. A piece's rows that are
// opaque all along (the face of a card between its rounded top and its shadow) are a piece of
// their own, copied without blending.
#pragma once

#include "engine/sdl_handles.h"
#include "engine/tinted_texture.h"

#include <SDL.h>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class SlicedPicture {
public:
    // Pictures smaller than this many pixels are one copy each: slicing would only add commands.
    static constexpr int kSmallestArea = 256 * 256;
    // The longest tile cut from a run; a run shorter than kShortestRun is not worth tiling.
    static constexpr int kTile = 256;
    static constexpr int kShortestRun = 64;

    struct Piece {
        // The part of the picture it covers, in the picture's pixels.
        SDL_Rect at;
        // The tile repeated over it (its size is the tile's); none for a plain piece.
        TintedTexture tile;
        // Opaque white everywhere: a fill in the graphic's colour draws it, or copies of one
        // white tile every plain piece shares.
        bool plain = false;
        // Opaque everywhere: copied unfaded in an opaque colour, it needs no blending, which the
        // software renderer does several times slower than a plain copy.
        bool opaque = false;
    };
    // Rows of a piece that are opaque all along, fewer than this, stay with the rows around them.
    static constexpr int kOpaqueRows = 16;

    // None when the picture gains nothing from slicing.
    static std::optional<SlicedPicture> Slice(SDL_Surface* raster);
    // The picture's size and pieces as bytes, kept by the picture cache so that a later run
    // reads them instead of the whole raster: megabytes less at the moment a screen's pictures
    // are made, and no slicing. And back: none when the bytes do not hold pieces of a picture.
    std::vector<unsigned char> ToBytes() const;
    static std::optional<SlicedPicture> FromBytes(std::span<const unsigned char> bytes);
    // No picture is rasterised larger on a side; bytes that say otherwise are damaged.
    static constexpr int kLargestSide = 8192;
    // Spreads a picture sliced on both axes to a larger size: its repeating middle grows, the
    // pieces past it move. False, and left as it was, when it is not tiled along an axis that
    // grows, or was not sliced here.
    bool Stretch(int newWidth, int newHeight);

    int Width() const { return width; }
    int Height() const { return height; }
    // The frame the renderer last looked it up for: it lets go of what has long gone unused.
    int UsedAt() const { return usedAt; }
    void MarkUsed(int frame) { usedAt = frame; }
    // The pieces holding any ink, each covered by copies of its tile.
    std::vector<Piece>& Pieces() { return pieces; }

private:
    int width = 0;
    int height = 0;
    // The repeating run of columns and of rows, [start, end); empty along an axis not tiled.
    std::pair<int, int> columns{0, 0};
    std::pair<int, int> rows{0, 0};
    std::vector<Piece> pieces;
    int usedAt = 0;
};

} // namespace engine
