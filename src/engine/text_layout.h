// Where each glyph of a label goes: lines broken at line feeds and (when wrapping) at spaces or
// between Chinese characters, aligned in a box, at the largest size that fits when shrinking is
// on. The layout is kept and made again only when its text, settings, box or renderer change,
// and its vectors keep their storage, so steady frames allocate nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GlyphCache;
class Renderer;

class TextLayout {
public:
    struct Settings {
        std::string_view font;
        int fontSize = 48;
        int minFontSize = 16;
        bool shrinkToFit = true;
        bool wrap = false;
        float lineSpacing = 1.0f;
        // 0 puts the text at the left (top) of the box, 0.5 centres it, 1 at the right (bottom).
        float alignX = 0.5f;
        float alignY = 0.5f;
    };

    struct PlacedGlyph {
        char32_t codePoint;
        // The pen position and the top of its line, from the box's top left.
        float x;
        float y;
    };

    // False when the font cannot be opened (nothing is then drawn).
    bool Update(Renderer& renderer, std::string_view text, const Settings& settings, float width,
                float height);

    int FontSize() const { return chosenSize; }
    const std::vector<PlacedGlyph>& Glyphs() const { return placed; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    bool Matches(unsigned rendererId, std::string_view text, const Settings& settings, float width,
                 float height) const;
    void Remember(unsigned rendererId, std::string_view text, const Settings& settings, float width,
                  float height);
    // Breaks the code points into lines at one size; true when they fit the box.
    bool BreakLines(GlyphCache& glyphs, const Settings& settings, float width, float height);
    std::size_t LineEnd(GlyphCache& glyphs, std::size_t begin, bool wrap, float width,
                        std::size_t& next);
    float LineWidth(GlyphCache& glyphs, std::size_t begin, std::size_t end);
    float LineStep(const GlyphCache& glyphs, const Settings& settings) const;
    int ChooseSize(Renderer& renderer, const Settings& settings, float width, float height);
    void Place(GlyphCache& glyphs, const Settings& settings, float width, float height);

    bool laidOut = false;
    unsigned keyRenderer = 0;
    std::string keyText;
    std::string keyFont;
    Settings keySettings;
    float keyWidth = 0;
    float keyHeight = 0;

    int chosenSize = 0;
    std::vector<char32_t> codePoints;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> placed;
};

} // namespace engine
