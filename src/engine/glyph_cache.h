// The glyphs of one opened font (a face at one size and outline width): metrics measured once
// and a white texture per code point made the first time it is drawn, so a label whose text
// changes among glyphs already seen creates no texture. Labels tint the white glyphs by colour.
#pragma once

#include "engine/sdl_handles.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace engine {

class Renderer;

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
        TextureHandle texture;
    };

    GlyphCache(Renderer& renderer, TTF_Font* font);

    const Glyph& Metrics(char32_t codePoint);
    // Metrics plus the texture (none for blanks and glyphs the font cannot render).
    const Glyph& Rendered(char32_t codePoint);
    int Kerning(char32_t previous, char32_t next) const;

    int LineSkip() const { return lineSkip; }
    int Height() const { return height; }
    std::size_t TextureCount() const { return textureCount; }

private:
    Glyph& Entry(char32_t codePoint);

    Renderer& renderer;
    TTF_Font* font;
    int ascent;
    int lineSkip;
    int height;
    std::size_t textureCount = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
