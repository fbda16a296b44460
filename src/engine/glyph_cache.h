// The glyphs of one font at one size and outline width: metrics measured once
// and the inked pixels per code point rendered the first time it is drawn, with a texture per
// colour it is drawn in (TintedTexture), so a label whose text changes among glyphs already seen
// creates no texture. Caches of the same font at other sizes share its face.
#pragma once

#include "engine/resources.h"
#include "engine/tinted_texture.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace engine {

class GlyphCache {
public:
    struct Glyph {
        int advance = 0;
        // Where the glyph's inked texture sits from the pen position and the top of the line.
        int offsetX = 0;
        int offsetY = 0;
        int width = 0;
        int height = 0;
        bool rendered = false;
        // Empty for blanks and glyphs the font cannot render.
        TintedTexture picture;
    };

    // At `size`, from a font shared with the caches of other sizes: it is set to this size before
    // each glyph is measured or rendered.
    GlyphCache(Resources::SharedFont& shared, int size);

    const Glyph& Metrics(char32_t codePoint);
    // Metrics plus the inked picture.
    Glyph& Rendered(char32_t codePoint);
    int Kerning(char32_t previous, char32_t next) const;

    int LineSkip() const { return lineSkip; }
    int Height() const { return height; }
    // The frame the renderer last looked it up for: it lets go of what has long gone unused.
    int UsedAt() const { return usedAt; }
    void MarkUsed(int frame) { usedAt = frame; }

private:
    Glyph& Entry(char32_t codePoint);
    // Sets a shared font to this cache's size.
    void Bind() const;

    TTF_Font* font;
    Resources::SharedFont* shared;
    int size = 0;
    int ascent;
    int lineSkip;
    int height;
    std::unordered_map<char32_t, Glyph> glyphs;
    int usedAt = 0;
};

} // namespace engine
