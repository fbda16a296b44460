// The part of a composed picture that must be drawn again, as a few disjoint rectangles in output
// pixels. Each rectangle is one the renderer can clip to exactly: SDL takes clip rectangles in
// whole canvas units and scales them, so every rectangle is grown to the pixels of the canvas
// rectangle that covers it, and kept with that canvas rectangle.
//
// Rectangles that overlap are merged into their bounding box, since each pixel may be drawn once
// only; rectangles that do not are merged too when their box is smaller than the two of them
// together. Past kMostRectangles the region becomes the box of all of them.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <span>

namespace engine {

class DamageRegion {
public:
    static constexpr int kMostRectangles = 8;

    struct Piece {
        // In output pixels, as SDL clips to `canvas`.
        SDL_Rect pixels;
        SDL_Rect canvas;
    };

    // Empties the region for a picture of width x height pixels at `scale` pixels per canvas unit.
    void Reset(int width, int height, float scale);
    // Adds the pixels of `box` that lie on the picture.
    void Add(const SDL_Rect& box);

    bool Empty() const { return count == 0; }
    std::span<const Piece> Pieces() const
    {
        return {pieces.data(), static_cast<std::size_t>(count)};
    }
    // Pixels covered, counted once.
    long Area() const;
    long PictureArea() const { return static_cast<long>(picture.w) * picture.h; }
    const SDL_Rect& Picture() const { return picture; }
    // The canvas rectangle SDL clips to exactly the pixels of `piece` within the clip `canvas`
    // (in canvas units); none when no canvas rectangle does (possible above a scale of 1 only, as
    // SDL rounds a clip's width on its own) or they do not meet.
    std::optional<SDL_Rect> ClipWithin(const Piece& piece, const SDL_Rect& canvas) const;
    // Whether the pixels of `box` on the picture lie wholly inside one piece, and whether any
    // reaches a piece.
    bool Contains(const SDL_Rect& box) const;
    bool Reaches(const SDL_Rect& box) const;

private:
    // The smallest piece SDL can clip to that covers `box`.
    Piece Covering(const SDL_Rect& box) const;
    // SDL's own rounding of a clip rectangle.
    SDL_Rect ClipPixels(const SDL_Rect& canvas) const;
    void Insert(Piece piece);

    std::array<Piece, kMostRectangles + 1> pieces{};
    int count = 0;
    SDL_Rect picture{0, 0, 0, 0};
    double scale = 1;
};

} // namespace engine
