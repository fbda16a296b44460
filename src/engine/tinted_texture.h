// One picture (a shape, an SVG at one size, a glyph) and the textures it is drawn from in the
// colours it meets. The software renderer copies a texture about three times slower when colour
// or alpha modulation is set, so each steady colour gets a texture with that colour baked into
// its pixels and copies unmodulated; the picture's own pixels stay as the texture for white.
//
// What bounds it: the first kBakedColours distinct colours (RGBA in bytes) are baked the first
// time they are drawn. A picture that meets more colours than that is being animated (a colour
// tween), so every further colour is drawn from its own texture with modulation and no texture is
// made for it. Baked textures live as long as the picture.
//
// What it keeps: a picture that can be rasterised again (an SVG, a shape) drops its own pixels
// once its textures are made and rasterises anew for a colour it has not met; at canvas size the
// kept pixels would otherwise double the memory of every picture. Glyphs keep theirs.
//
// Upside down: a picture drawn half turned (a player's side of the screen facing the other way)
// gets, for each colour, a second texture with its pixels turned, made the first time it is drawn
// so. The software renderer then copies it as plainly as an upright one, where a turned copy would
// rotate (and allocate) a surface on every draw.
//
// Hollow: the largest upright rectangle of wholly transparent texels is found once. A blended copy
// leaves the pixels under a transparent texel as they were, whatever its colour and alpha
// modulation, so a copy at the texture's own size need not lay that rectangle at all.
#pragma once

#include "engine/sdl_handles.h"

#include <SDL.h>

#include <array>
#include <functional>
#include <vector>

namespace engine {

class Renderer;

class TintedTexture {
public:
    static constexpr int kBakedColours = 4;

    // The texture to copy for a colour; with `baked` set the colour is already in its pixels and
    // it copies with colour modulation white and alpha modulation only for a fade.
    struct Choice {
        SDL_Texture* texture = nullptr;
        bool baked = false;
        // The hollow of the texture chosen, in its texels; empty when there is none worth leaving
        // out.
        SDL_Rect hollow{0, 0, 0, 0};
    };
    // Smaller hollows are not worth the copies around them.
    static constexpr int kHollowArea = 128 * 128;

    using Rasteriser = std::function<SurfaceHandle()>;

    TintedTexture() = default;
    // Keeps the pixels (as ARGB8888) to bake colours from; no surface makes an empty picture.
    explicit TintedTexture(SurfaceHandle pixels);
    // Rasterises now for the size, and again whenever pixels are needed after being dropped.
    explicit TintedTexture(Rasteriser rasterise);
    // Pixels rasterised already, and how to rasterise them again once they are dropped.
    TintedTexture(SurfaceHandle pixels, Rasteriser rasteriseAgain);

    // The pixels as ARGB8888, the format every picture is kept in; none for no or empty pixels.
    static SurfaceHandle Argb8888(SurfaceHandle pixels);
    // A copy of `rect` of ARGB8888 pixels (a glyph's ink, a piece of a sliced picture).
    static SurfaceHandle Cropped(SDL_Surface* pixels, const SDL_Rect& rect);

    bool Empty() const { return width == 0; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The frame the renderer last looked it up for: it lets go of what has long gone unused.
    int UsedAt() const { return usedAt; }
    void MarkUsed(int frame) { usedAt = frame; }
    // The pixels kept to bake colours from; none once dropped, to be rasterised again.
    const SDL_Surface* KeptPixels() const { return pixels.get(); }

    // The alpha of every pixel, row by row (rasterised again when the pixels were dropped): the
    // shape a shine band is clipped to. Empty for an empty picture.
    std::vector<Uint8> AlphaMask();

    // Textures are made through the renderer (so they are counted) the first time they are needed.
    // `halfTurned` asks for the picture turned by 180 degrees.
    Choice For(Renderer& renderer, SDL_Color colour, bool halfTurned = false);

private:
    // A texture of the picture in one colour, upright and half turned; each is made once (a
    // failure stays empty instead of being retried on every draw).
    struct Baked {
        Uint32 colour = 0;
        std::array<TextureHandle, 2> textures;
        std::array<bool, 2> made{};
    };

    SDL_Texture* Own(Renderer& renderer, bool halfTurned);
    Choice Chosen(SDL_Texture* texture, bool baked, bool halfTurned) const;
    SDL_Texture* Bake(Renderer& renderer, Baked& slot, bool halfTurned);
    SDL_Surface* Pixels();
    void DropPixelsIfRecoverable();

    Rasteriser rasterise;
    SurfaceHandle pixels;
    int width = 0;
    int height = 0;
    // Upright, in texels.
    SDL_Rect hollow{0, 0, 0, 0};
    // Upright, half turned.
    std::array<TextureHandle, 2> own;
    std::array<Baked, kBakedColours> baked;
    int bakedCount = 0;
    int usedAt = 0;
};

} // namespace engine
