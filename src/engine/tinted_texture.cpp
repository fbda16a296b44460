/*
 * Finds or makes the texture that draws a picture in a given colour. For tries opaque white, then
 * the colours already baked, then a free slot, and last the picture's own texture with modulation.
 * Normalised brings every surface to ARGB8888, so pixels and packed colours share one channel
 * order. Own and Bake get their pixels through Pixels, which rasterises again if they were
 * dropped, and release them afterwards when that is possible.
 */
#include "engine/tinted_texture.h"

#include "engine/renderer.h"

namespace engine {

namespace {

// Opaque red becomes 0xFFFF0000, the layout of an ARGB8888 pixel.
Uint32 Packed(SDL_Color colour)
{
    return Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
}

// Adding 127 rounds to nearest: 200 scaled by 128 gives 25727 / 255 = 100. A factor of 255 leaves
// the channel unchanged.
Uint32 Scaled(Uint32 pixel, int shift, Uint32 factor)
{
    const Uint32 channel = (pixel >> shift) & 0xFF;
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
        // `pitch` is in bytes and may exceed the width times four, so rows are stepped as bytes
        // before the cast.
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

SurfaceHandle Normalised(SurfaceHandle source)
{
    if (!source || source->w <= 0 || source->h <= 0) {
        return nullptr;
    }
    return source->format->format == SDL_PIXELFORMAT_ARGB8888
               ? std::move(source)
               : SurfaceHandle(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

} // namespace

TintedTexture::TintedTexture(SurfaceHandle source) : pixels(Normalised(std::move(source)))
{
    // The size is stored apart from the pixels, so Empty, Width and Height still hold after the
    // pixels are dropped.
    if (pixels) {
        width = pixels->w;
        height = pixels->h;
    }
}

TintedTexture::TintedTexture(Rasteriser rasteriseAgain)
    : TintedTexture(rasteriseAgain ? rasteriseAgain() : nullptr)
{
    // Moved only now, because the delegated constructor call above still had to run it.
    rasterise = std::move(rasteriseAgain);
}

SDL_Surface* TintedTexture::Pixels()
{
    if (!pixels && rasterise) {
        pixels = Normalised(rasterise());
    }
    return pixels.get();
}

void TintedTexture::DropPixelsIfRecoverable()
{
    if (rasterise) {
        pixels.reset();
    }
}

TintedTexture::Choice TintedTexture::For(Renderer& renderer, SDL_Color colour)
{
    const Uint32 wanted = Packed(colour);
    if (Empty()) {
        return {};
    }
    // The alpha is part of the packed value, so half-transparent white does not match here and
    // takes a slot like any other colour.
    if (wanted == 0xFFFFFFFF) {
        return {Own(renderer), true};
    }
    for (int i = 0; i < bakedCount; ++i) {
        if (baked[i].colour == wanted) {
            return {baked[i].texture.get(), true};
        }
    }
    if (bakedCount < kBakedColours) {
        return {Bake(renderer, wanted), true};
    }
    return {Own(renderer), false};
}

SDL_Texture* TintedTexture::Own(Renderer& renderer)
{
    if (!own && Pixels()) {
        own = renderer.CreateTexture(pixels.get());
        DropPixelsIfRecoverable();
    }
    return own.get();
}

SDL_Texture* TintedTexture::Bake(Renderer& renderer, Uint32 colour)
{
    Baked& slot = baked[bakedCount++];
    slot.colour = colour;
    if (SDL_Surface* source = Pixels()) {
        const SurfaceHandle tinted = Tinted(source, colour);
        slot.texture = tinted ? renderer.CreateTexture(tinted.get()) : nullptr;
    }
    DropPixelsIfRecoverable();
    return slot.texture.get();
}

} // namespace engine
