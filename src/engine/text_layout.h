// Where each glyph of a label goes: lines broken at line feeds and (when wrapping) where the
// Unicode line-breaking rules allow for the text's language (so closing punctuation never starts
// a line and a no-break space or word joiner holds words together); a wrapped text does not end
// on one lone character, nor cut a Chinese clause a character or two after its comma, when the
// last line has room. Lines are aligned in a box, at the largest
// size that fits when shrinking is on. The layout is kept and made again only when its text,
// settings, box or renderer change, and its vectors keep their storage, so steady frames allocate
// nothing.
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
        // The text's language as a BCP 47 tag ("zh", "fr"), which tailors the line-breaking
        // rules; empty for the rules alone.
        std::string_view language;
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
    // Where the rules let a line end, once per text and language.
    void FindBreakOpportunities(std::string_view language);
    std::size_t LineEnd(GlyphCache& glyphs, std::size_t begin, bool wrap, float width,
                        std::size_t& next);
    std::size_t TrimmedEnd(std::size_t begin, std::size_t end) const;
    // Letters and ideographs of a line, not counting blanks and punctuation.
    std::size_t Letters(const Line& line) const;
    // Where the line before the last should end instead, or none.
    std::size_t BalancedEnd(const Line& previous, const Line& last) const;
    void BalanceLastLine(GlyphCache& glyphs, float width);
    static float Advance(GlyphCache& glyphs, char32_t previous, char32_t c);
    float LineWidth(GlyphCache& glyphs, std::size_t begin, std::size_t end);
    float LineStep(const GlyphCache& glyphs, const Settings& settings) const;
    int ChooseSize(Renderer& renderer, const Settings& settings, float width, float height);
    void Place(GlyphCache& glyphs, const Settings& settings, float width, float height);

    bool laidOut = false;
    unsigned keyRenderer = 0;
    std::string keyText;
    std::string keyFont;
    std::string keyLanguage;
    Settings keySettings;
    float keyWidth = 0;
    float keyHeight = 0;

    int chosenSize = 0;
    std::vector<char32_t> codePoints;
    // libunibreak's verdict after each code point: must, may or may not break.
    std::vector<char> breaks;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> placed;
};

} // namespace engine
