#include "engine/glyph_cache.h"

#include <algorithm>

namespace engine {

namespace {

bool IsBlank(char32_t codePoint)
{
    return codePoint == U' ' || codePoint == U'\t' || codePoint == 0x00A0 || codePoint == 0x3000 ||
           codePoint == U'\n';
}

// The part of a rendered glyph that has ink: SDL_ttf pads every glyph to the full line height,
// and copying the padding costs as much as copying the glyph.
SDL_Rect InkBounds(SDL_Surface* surface)
{
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

GlyphCache::GlyphCache(Resources::SharedFont& sharedFont, int pixelSize)
    : font(sharedFont.font), shared(&sharedFont), size(pixelSize)
{
    Bind();
    ascent = TTF_FontAscent(font);
    lineSkip = TTF_FontLineSkip(font);
    height = TTF_FontHeight(font);
}

void GlyphCache::Bind() const
{
    if (shared->size != size) {
        TTF_SetFontSize(font, size);
        shared->size = size;
    }
}

GlyphCache::Glyph& GlyphCache::Entry(char32_t codePoint)
{
    auto [entry, inserted] = glyphs.try_emplace(codePoint);
    Glyph& glyph = entry->second;
    if (!inserted) {
        return glyph;
    }
    Bind();
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        // SDL_ttf widens a glyph's surface to the left for a negative bearing and upward for a
        // glyph taller than the ascent; the pen and the line top stay where they were.
        glyph.advance = advance;
        glyph.offsetX = std::min(0, minX);
        glyph.offsetY = std::min(0, ascent - maxY);
    }
    return glyph;
}

const GlyphCache::Glyph& GlyphCache::Metrics(char32_t codePoint)
{
    return Entry(codePoint);
}

GlyphCache::Glyph& GlyphCache::Rendered(char32_t codePoint)
{
    Glyph& glyph = Entry(codePoint);
    if (glyph.rendered) {
        return glyph;
    }
    glyph.rendered = true;
    if (IsBlank(codePoint)) {
        return glyph;
    }
    Bind();
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255}));
    const SDL_Rect bounds = surface ? InkBounds(surface.get()) : SDL_Rect{0, 0, 0, 0};
    SurfaceHandle ink = bounds.w > 0 ? TintedTexture::Cropped(surface.get(), bounds) : nullptr;
    if (!ink) {
        return glyph;
    }
    glyph.offsetX += bounds.x;
    glyph.offsetY += bounds.y;
    glyph.width = bounds.w;
    glyph.height = bounds.h;
    glyph.picture = TintedTexture(std::move(ink));
    return glyph;
}

int GlyphCache::Kerning(char32_t previous, char32_t next) const
{
    Bind();
    return TTF_GetFontKerningSizeGlyphs32(font, previous, next);
}

} // namespace engine
