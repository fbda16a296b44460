/*
 * Turns one ARGB8888 surface into the textures it is drawn from. Construction converts the
 * surface, notes its size and looks for a large transparent rectangle. For then picks white, a
 * baked colour or the modulated fallback through Own or Bake, which fetch the surface from Pixels,
 * build the texture on first use and let the surface go if it can be remade. The pixel loops read
 * each texel as one Uint32, so they rely on the conversion in Argb8888.
 */
#include "engine/tinted_texture.h"

#include "engine/renderer.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Puts the bytes where an ARGB8888 pixel has them, so Tinted can pair each channel with its factor
// by the same shift. Red 255, green 128, blue 0, alpha 255 gives 0xFFFF8000.
Uint32 Packed(SDL_Color colour)
{
    return Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
}

Uint32 Scaled(Uint32 pixel, int shift, Uint32 factor)
{
    const Uint32 channel = (pixel >> shift) & 0xFF;
    // Adding 127 before the division rounds to the nearest value: 200 by 128 gives 25727 / 255 =
    // 100. A factor of 255 returns the channel unchanged.
    return ((channel * factor + 127) / 255) << shift;
}

// The same product colour and alpha modulation would give, computed once instead of per copy.
SurfaceHandle Tinted(SDL_Surface* source, Uint32 colour)
{
    SurfaceHandle tinted(SDL_DuplicateSurface(source));
    if (!tinted) {
        return tinted;
    }
    SDL_LockSurface(tinted.get());
    for (int y = 0; y < tinted->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(tinted->pixels) + y * tinted->pitch);
        for (int x = 0; x < tinted->w; ++x) {
            const Uint32 p = row[x];
            row[x] = Scaled(p, 24, colour >> 24) | Scaled(p, 16, (colour >> 16) & 0xFF) |
                     Scaled(p, 8, (colour >> 8) & 0xFF) | Scaled(p, 0, colour & 0xFF);
        }
    }
    SDL_UnlockSurface(tinted.get());
    return tinted;
}

// The pixels turned by 180 degrees: each row reversed, the rows in reverse order.
SurfaceHandle HalfTurned(SDL_Surface* source)
{
    SurfaceHandle turned(
        SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!turned) {
        return turned;
    }
    SDL_LockSurface(source);
    SDL_LockSurface(turned.get());
    for (int y = 0; y < source->h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(source->pixels) + y * source->pitch);
        // In a picture 3 wide and 2 high, the texel at (0, 0) lands at (2, 1).
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(turned->pixels) +
                                             (source->h - 1 - y) * turned->pitch);
        std::reverse_copy(from, from + source->w, to);
    }
    SDL_UnlockSurface(turned.get());
    SDL_UnlockSurface(source);
    return turned;
}

// The texture of `pixels` upright or half turned.
TextureHandle TextureOf(Renderer& renderer, SDL_Surface* pixels, bool halfTurned)
{
    if (!halfTurned) {
        return renderer.CreateTexture(pixels);
    }
    const SurfaceHandle turned = HalfTurned(pixels);
    return turned ? renderer.CreateTexture(turned.get()) : nullptr;
}

} // namespace

SurfaceHandle TintedTexture::Argb8888(SurfaceHandle source)
{
    if (!source || source->w <= 0 || source->h <= 0) {
        return nullptr;
    }
    // A surface already in the format changes hands without a copy. A failed conversion gives a
    // null handle, which makes the picture empty.
    return source->format->format == SDL_PIXELFORMAT_ARGB8888
               ? std::move(source)
               : SurfaceHandle(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfaceHandle TintedTexture::Cropped(SDL_Surface* pixels, const SDL_Rect& rect)
{
    SurfaceHandle part(
        SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (part) {
        // Copied as they are, not blended onto the new surface; the source is left as it was.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(pixels, &mode);
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
        SDL_Rect from = rect;
        SDL_BlitSurface(pixels, &from, part.get(), nullptr);
        SDL_SetSurfaceBlendMode(pixels, mode);
    }
    return part;
}

namespace {

// The largest rectangle of texels of alpha 0: the largest rectangle under the histogram of
// transparent runs ending at each row, row after row.
SDL_Rect TransparentRectangle(const SDL_Surface& source)
{
    const int width = source.w;
    std::vector<int> heights(static_cast<std::size_t>(width), 0);
    std::vector<int> rising;
    rising.reserve(heights.size());
    SDL_Rect best{0, 0, 0, 0};
    for (int y = 0; y < source.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) +
                                                          y * source.pitch);
        for (int x = 0; x < width; ++x) {
            heights[x] = row[x] >> 24 == 0 ? heights[x] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // The extra column of height 0 past the right edge closes every rectangle still open
            // in this row.
            const int here = x < width ? heights[x] : 0;
            // The stack holds columns of strictly rising height, so a lower or equal one ends
            // those on top. Each popped height spans from just after the column now on top to x -
            // 1. Heights 2, 3, 1 at x = 2 give 3 * 1, then 2 * 2, and the second wins.
            while (!rising.empty() && heights[rising.back()] >= here) {
                const int tall = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - left) > best.w * best.h) {
                    best = {left, y - tall + 1, x - left, tall};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

} // namespace

TintedTexture::TintedTexture(SurfaceHandle source) : pixels(Argb8888(std::move(source)))
{
    if (!pixels) {
        return;
    }
    width = pixels->w;
    height = pixels->h;
    // A picture with fewer texels than the smallest useful hollow cannot hold one, so the search
    // is skipped.
    if (width * height >= kHollowArea) {
        const SDL_Rect found = TransparentRectangle(*pixels);
        hollow = found.w * found.h >= kHollowArea ? found : SDL_Rect{0, 0, 0, 0};
    }
}

// The function is copied, not moved, into the second argument: the order of argument evaluation is
// unspecified, and a move could empty it before the call.
TintedTexture::TintedTexture(Rasteriser rasteriseAgain)
    : TintedTexture(rasteriseAgain ? rasteriseAgain() : nullptr, rasteriseAgain)
{
}

TintedTexture::TintedTexture(SurfaceHandle source, Rasteriser rasteriseAgain)
    : TintedTexture(std::move(source))
{
    rasterise = std::move(rasteriseAgain);
}

SDL_Surface* TintedTexture::Pixels()
{
    // The stored size and hollow are not measured again, so the rasteriser must return the same
    // picture each time.
    if (!pixels && rasterise) {
        pixels = Argb8888(rasterise());
    }
    return pixels.get();
}

// A pointer got from Pixels may dangle after this, so callers finish with it first.
void TintedTexture::DropPixelsIfRecoverable()
{
    if (rasterise) {
        pixels.reset();
    }
}

std::vector<Uint8> TintedTexture::AlphaMask()
{
    std::vector<Uint8> mask;
    SDL_Surface* source = Pixels();
    if (!source) {
        return mask;
    }
    mask.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(source->pixels) + y * source->pitch);
        for (int x = 0; x < width; ++x) {
            mask.push_back(static_cast<Uint8>(row[x] >> 24));
        }
    }
    DropPixelsIfRecoverable();
    return mask;
}

TintedTexture::Choice TintedTexture::For(Renderer& renderer, SDL_Color colour, bool halfTurned)
{
    const Uint32 wanted = Packed(colour);
    if (Empty()) {
        return {};
    }
    if (wanted == 0xFFFFFFFF) {
        return Chosen(Own(renderer, halfTurned), true, halfTurned);
    }
    for (int i = 0; i < bakedCount; ++i) {
        if (baked[i].colour == wanted) {
            return Chosen(Bake(renderer, baked[i], halfTurned), true, halfTurned);
        }
    }
    // Opaque white never takes a slot, and a slot once taken keeps its colour. With four taken, a
    // fifth colour falls through to the modulated texture.
    if (bakedCount < kBakedColours) {
        Baked& slot = baked[bakedCount++];
        slot.colour = wanted;
        return Chosen(Bake(renderer, slot, halfTurned), true, halfTurned);
    }
    return Chosen(Own(renderer, halfTurned), false, halfTurned);
}

TintedTexture::Choice TintedTexture::Chosen(SDL_Texture* texture, bool isBaked,
                                            bool halfTurned) const
{
    // Baking keeps a transparent texel transparent.
    const SDL_Rect turned{width - hollow.x - hollow.w, height - hollow.y - hollow.h, hollow.w,
                          hollow.h};
    // With a 400 by 300 picture, a hollow at (10, 20) of 200 by 150 turns to (190, 130); an empty
    // hollow keeps its zero size.
    return {texture, isBaked, halfTurned ? turned : hollow};
}

SDL_Texture* TintedTexture::Own(Renderer& renderer, bool halfTurned)
{
    TextureHandle& texture = own[halfTurned ? 1 : 0];
    if (!texture && Pixels()) {
        texture = TextureOf(renderer, pixels.get(), halfTurned);
        DropPixelsIfRecoverable();
    }
    return texture.get();
}

SDL_Texture* TintedTexture::Bake(Renderer& renderer, Baked& slot, bool halfTurned)
{
    const std::size_t side = halfTurned ? 1 : 0;
    if (!slot.made[side]) {
        // Set before the attempt, so a missing surface or a failed texture also counts as made and
        // later calls return null at once.
        slot.made[side] = true;
        if (SDL_Surface* source = Pixels()) {
            const SurfaceHandle tinted = Tinted(source, slot.colour);
            slot.textures[side] = tinted ? TextureOf(renderer, tinted.get(), halfTurned) : nullptr;
        }
        DropPixelsIfRecoverable();
    }
    return slot.textures[side].get();
}

} // namespace engine
