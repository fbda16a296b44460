/*
 * Collects changed boxes of a picture as a short list of pixel rectangles, each paired with a
 * canvas rectangle that yields it. Reset comes first, as it sets the picture and the scale the
 * rest depends on. Add cuts a box to the picture, Covering finds its canvas rectangle, and Insert
 * merges it into the list; Area, Contains and Reaches then answer from that list.
 */
#include "engine/damage_region.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

long AreaOf(const SDL_Rect& box)
{
    return static_cast<long>(box.w) * box.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

void DamageRegion::Reset(int width, int height, float pixelScale)
{
    count = 0;
    picture = {0, 0, width, height};
    scale = pixelScale;
}

SDL_Rect DamageRegion::ClipPixels(const SDL_Rect& canvas) const
{
    // Position and size are rounded down separately, so the right edge can fall short: at scale
    // 0.5, x 1 and width 3 give pixel x 0 and width 1.
    const auto pixels = [this](int units) {
        return static_cast<int>(std::floor(static_cast<double>(units) * scale));
    };
    return {pixels(canvas.x), pixels(canvas.y), pixels(canvas.w), pixels(canvas.h)};
}

DamageRegion::Piece DamageRegion::Covering(const SDL_Rect& box) const
{
    // Divides by the scale, which must be above zero.
    SDL_Rect canvas{static_cast<int>(std::floor(box.x / scale)),
                    static_cast<int>(std::floor(box.y / scale)), 0, 0};
    canvas.w = static_cast<int>(std::ceil((box.x + box.w) / scale)) - canvas.x;
    canvas.h = static_cast<int>(std::ceil((box.y + box.h) / scale)) - canvas.y;
    // Floating-point rounding either way: step out until SDL's pixels cover the box.
    SDL_Rect pixels = ClipPixels(canvas);
    while (pixels.x > box.x || pixels.y > box.y) {
        canvas.x -= pixels.x > box.x ? 1 : 0;
        canvas.y -= pixels.y > box.y ? 1 : 0;
        pixels = ClipPixels(canvas);
    }
    // At scale 0.75, a box at x 2 of width 1 starts with canvas x 2 and width 2, whose pixels end
    // at 2. Width 3 makes them end at 3, which covers the box.
    while (pixels.x + pixels.w < box.x + box.w || pixels.y + pixels.h < box.y + box.h) {
        canvas.w += pixels.x + pixels.w < box.x + box.w ? 1 : 0;
        canvas.h += pixels.y + pixels.h < box.y + box.h ? 1 : 0;
        pixels = ClipPixels(canvas);
    }
    return {pixels, canvas};
}

std::optional<SDL_Rect> DamageRegion::ClipWithin(const Piece& piece, const SDL_Rect& canvas) const
{
    const SDL_Rect clip = ClipPixels(canvas);
    SDL_Rect wanted;
    if (!SDL_IntersectRect(&piece.pixels, &clip, &wanted)) {
        return std::nullopt;
    }
    // The later left and top edge is met by its own canvas edge; each width and height is then
    // found by stepping, as SDL rounds it apart from the edge.
    SDL_Rect found{piece.pixels.x >= clip.x ? piece.canvas.x : canvas.x,
                   piece.pixels.y >= clip.y ? piece.canvas.y : canvas.y, 0, 0};
    // Starts a unit below the estimate, so that the stepping reaches the size from below.
    found.w = std::max(0, static_cast<int>(wanted.w / scale) - 1);
    found.h = std::max(0, static_cast<int>(wanted.h / scale) - 1);
    SDL_Rect pixels = ClipPixels(found);
    while (pixels.w < wanted.w || pixels.h < wanted.h) {
        found.w += pixels.w < wanted.w ? 1 : 0;
        found.h += pixels.h < wanted.h ? 1 : 0;
        pixels = ClipPixels(found);
    }
    // Some sizes cannot be hit: at scale 1.5 the widths run 0, 1, 3, 4, so a wanted 2 steps to 3
    // and is given up. Nullopt therefore means either no overlap or no exact clip.
    if (!SDL_RectEquals(&pixels, &wanted)) {
        return std::nullopt;
    }
    return found;
}

void DamageRegion::Add(const SDL_Rect& box)
{
    SDL_Rect on;
    if (SDL_IntersectRect(&box, &picture, &on)) {
        Insert(Covering(on));
    }
}

void DamageRegion::Insert(Piece piece)
{
    for (int i = 0; i < count;) {
        const SDL_Rect& other = pieces[i].pixels;
        const SDL_Rect both = Union(other, piece.pixels);
        if (SDL_HasIntersection(&other, &piece.pixels) ||
            AreaOf(both) < AreaOf(other) + AreaOf(piece.pixels)) {
            piece = Covering(both);
            // The last piece fills the gap. The scan restarts because the grown piece may now
            // touch ones already passed; it ends, as each merge shortens the list.
            pieces[i] = pieces[--count];
            i = 0;
            continue;
        }
        ++i;
    }
    // Stored before the limit is tested, so the array needs one slot more than kMostRectangles.
    pieces[count++] = piece;
    if (count > kMostRectangles) {
        SDL_Rect all = pieces[0].pixels;
        for (int i = 1; i < count; ++i) {
            all = Union(all, pieces[i].pixels);
        }
        // Over the limit, everything becomes one bounding rectangle: more area, but still covering
        // every piece.
        pieces[0] = Covering(all);
        count = 1;
    }
}

long DamageRegion::Area() const
{
    long area = 0;
    for (const Piece& piece : Pieces()) {
        SDL_Rect on;
        // Covering may reach past the picture's edge, and that part is not counted. Insert leaves
        // no two pieces overlapping, so no pixel counts twice.
        if (SDL_IntersectRect(&piece.pixels, &picture, &on)) {
            area += AreaOf(on);
        }
    }
    return area;
}

bool DamageRegion::Contains(const SDL_Rect& box) const
{
    SDL_Rect on;
    if (!SDL_IntersectRect(&box, &picture, &on)) {
        // A box wholly off the picture has nothing left to cover.
        return true;
    }
    for (const Piece& piece : Pieces()) {
        // One piece must hold the whole box; a box covered only by two pieces together gives
        // false.
        if (Inside(on, piece.pixels)) {
            return true;
        }
    }
    return false;
}

bool DamageRegion::Reaches(const SDL_Rect& box) const
{
    SDL_Rect on;
    if (!SDL_IntersectRect(&box, &picture, &on)) {
        return false;
    }
    for (const Piece& piece : Pieces()) {
        if (SDL_HasIntersection(&on, &piece.pixels)) {
            return true;
        }
    }
    return false;
}

} // namespace engine
