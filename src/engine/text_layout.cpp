/*
 * Turns a label's text into glyph positions. Update is the way in: it returns at once when the
 * stored key matches, otherwise it decodes the text, has ChooseSize pick a size, breaks the lines
 * at that size and lets Place fill `placed`. The trial sizes in ChooseSize write to the same
 * `lines` that Place reads, so lines must be broken once more after the size is settled. Font
 * metrics come from the renderer's glyph cache for that font and size.
 */
#include "engine/text_layout.h"

#include "engine/glyph_cache.h"
#include "engine/renderer.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Hangul syllables (from 0xAC00) lie outside these ranges, so Korean text wraps at spaces like
// Latin text.
bool IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must stay on the line of the character before it.
bool IsClosingPunctuation(char32_t c)
{
    static constexpr std::u32string_view kClosing = U"、。，．！？：；」』）】〉》,.!?:;)";
    return kClosing.find(c) != std::u32string_view::npos;
}

// One CJK side is enough: a line may break between "A" and "中", but not between "中" and "。". After
// a space, the break that LineEnd noted at the space itself stands.
bool CanBreakBetween(char32_t before, char32_t after)
{
    return (IsCjk(before) || IsCjk(after)) && !IsClosingPunctuation(after) && before != U' ';
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

} // namespace

// The font is compared through `keyFont`, because the view inside `keySettings` is cleared. Widths
// and heights are compared exactly, so even a tiny change of the box causes a new layout.
bool TextLayout::Matches(unsigned rendererId, std::string_view text, const Settings& s, float width,
                         float height) const
{
    const Settings& k = keySettings;
    return laidOut && keyRenderer == rendererId && keyWidth == width && keyHeight == height &&
           keyText == text && keyFont == s.font && k.fontSize == s.fontSize &&
           k.minFontSize == s.minFontSize && k.shrinkToFit == s.shrinkToFit && k.wrap == s.wrap &&
           k.lineSpacing == s.lineSpacing && k.alignX == s.alignX && k.alignY == s.alignY;
}

void TextLayout::Remember(unsigned rendererId, std::string_view text, const Settings& settings,
                          float width, float height)
{
    laidOut = true;
    keyRenderer = rendererId;
    keyText.assign(text.data(), text.size());
    keyFont.assign(settings.font.data(), settings.font.size());
    keySettings = settings;
    // A kept view would dangle once the caller's font string changes or dies; `keyFont` holds its
    // own copy.
    keySettings.font = {};
    keyWidth = width;
    keyHeight = height;
}

bool TextLayout::Update(Renderer& renderer, std::string_view text, const Settings& settings,
                        float width, float height)
{
    // A failed layout is remembered as well: `chosenSize` is then 0, so this returns false without
    // asking for the font again until the key changes.
    if (Matches(renderer.Id(), text, settings, width, height)) {
        return chosenSize > 0;
    }
    Remember(renderer.Id(), text, settings, width, height);
    DecodeUtf8(text, codePoints);
    placed.clear();
    chosenSize = ChooseSize(renderer, settings, width, height);
    GlyphCache* glyphs = chosenSize > 0 ? renderer.Glyphs(settings.font, chosenSize) : nullptr;
    if (!glyphs) {
        chosenSize = 0;
        return false;
    }
    // The last size tried need not be the chosen one, for instance when 30 fits and 31 was tried
    // after it, so `lines` is rebuilt here before Place reads it.
    BreakLines(*glyphs, settings, width, height);
    Place(*glyphs, settings, width, height);
    return true;
}

// Returns 0 when the font cannot be opened at its full size. If no size fits, the smallest one is
// returned and the text overflows the box.
int TextLayout::ChooseSize(Renderer& renderer, const Settings& settings, float width, float height)
{
    auto fits = [&](int size) {
        GlyphCache* glyphs = renderer.Glyphs(settings.font, size);
        return glyphs && BreakLines(*glyphs, settings, width, height);
    };
    GlyphCache* full = renderer.Glyphs(settings.font, settings.fontSize);
    if (!full) {
        return 0;
    }
    // A `minFontSize` above `fontSize` must not enlarge the text, so the smaller of the two is the
    // floor.
    const int smallest = std::min(settings.minFontSize, settings.fontSize);
    if (!settings.shrinkToFit || smallest >= settings.fontSize || fits(settings.fontSize)) {
        return settings.fontSize;
    }
    // Fitting grows with the size (a wrapped line only breaks earlier), so search by halves.
    int best = smallest;
    // With sizes 16 to 48 and text that fits up to 30, 48 fails first, then the search tries 31
    // (too big), 23, 27, 29 and 30, and ends with 30. `best` changes only on a size that fits.
    int low = smallest, high = settings.fontSize - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        }
        else {
            high = middle - 1;
        }
    }
    return best;
}

// Returns the end of the line and sets `next` to the start of the following one. With every
// advance 1, no kerning and width 4, "ab cd" overflows at "d" (index 4), so it returns 2, the
// space, and sets `next` to 3, skipping that space.
std::size_t TextLayout::LineEnd(GlyphCache& glyphs, std::size_t begin, bool wrap, float width,
                                std::size_t& next)
{
    float pen = 0;
    char32_t previous = 0;
    std::size_t breakAt = kNone, resumeAt = kNone;
    std::size_t i = begin;
    for (; i < codePoints.size() && codePoints[i] != U'\n'; ++i) {
        const char32_t c = codePoints[i];
        if (c == U' ') {
            breakAt = i;
            resumeAt = i + 1;
        }
        else if (i > begin && CanBreakBetween(codePoints[i - 1], c)) {
            breakAt = i;
            resumeAt = i;
        }
        const float step = static_cast<float>(glyphs.Metrics(c).advance +
                                              (previous ? glyphs.Kerning(previous, c) : 0));
        // Spaces never force a wrap, since BreakLines trims them from the line's end. A word with
        // no break before it runs past the width instead of being split.
        if (wrap && c != U' ' && i > begin && pen + step > width && breakAt != kNone) {
            next = resumeAt;
            return breakAt;
        }
        pen += step;
        previous = c;
    }
    // Skips the line feed. At the end of the text this gives size + 1, which BreakLines takes as
    // the stop; a final line feed gives exactly size, so one more empty line follows.
    next = i + 1;
    return i;
}

// Kerning starts afresh at `begin`, just as in Place, so the measured width matches the drawn one.
float TextLayout::LineWidth(GlyphCache& glyphs, std::size_t begin, std::size_t end)
{
    float pen = 0;
    char32_t previous = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char32_t c = codePoints[i];
        pen += static_cast<float>(glyphs.Metrics(c).advance +
                                  (previous ? glyphs.Kerning(previous, c) : 0));
        previous = c;
    }
    return pen;
}

float TextLayout::LineStep(const GlyphCache& glyphs, const Settings& settings) const
{
    return std::round(static_cast<float>(glyphs.LineSkip()) * settings.lineSpacing);
}

// At least one line is always made, even for empty text, so `lines.size() - 1` cannot wrap around.
bool TextLayout::BreakLines(GlyphCache& glyphs, const Settings& settings, float width, float height)
{
    lines.clear();
    float widest = 0;
    std::size_t begin = 0;
    while (true) {
        std::size_t next = 0;
        std::size_t end = LineEnd(glyphs, begin, settings.wrap, width, next);
        // Trailing spaces would push centred and right-aligned text to the left.
        while (end > begin && codePoints[end - 1] == U' ') {
            --end;
        }
        const float lineWidth = LineWidth(glyphs, begin, end);
        widest = std::max(widest, lineWidth);
        lines.push_back({begin, end, lineWidth});
        if (next > codePoints.size()) {
            break;
        }
        begin = next;
    }
    // The first line counts at full height and later ones by their step: three lines of height 40
    // and step 36 need 112. Up to half a pixel of excess still counts as fitting.
    const float total = static_cast<float>(glyphs.Height()) +
                        LineStep(glyphs, settings) * static_cast<float>(lines.size() - 1);
    return widest <= width + 0.5f && total <= height + 0.5f;
}

void TextLayout::Place(GlyphCache& glyphs, const Settings& settings, float width, float height)
{
    const float step = LineStep(glyphs, settings);
    const float total =
        static_cast<float>(glyphs.Height()) + step * static_cast<float>(lines.size() - 1);
    // Whole pixels keep the glyphs crisp: their textures are drawn one texel to one pixel.
    float top = std::round((height - total) * settings.alignY);
    for (const Line& line : lines) {
        // A line wider than the box starts at a negative x when centred: 120 in a box of 100
        // starts at -10 and sticks out equally on both sides.
        float pen = std::round((width - line.width) * settings.alignX);
        char32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codePoints[i];
            pen += static_cast<float>(previous ? glyphs.Kerning(previous, c) : 0);
            // A space moves the pen and takes part in kerning but needs no glyph.
            if (c != U' ') {
                placed.push_back({c, pen, top});
            }
            pen += static_cast<float>(glyphs.Metrics(c).advance);
            previous = c;
        }
        top += step;
    }
}

} // namespace engine
