/*
 * Turns a text into positioned glyphs for a box: it picks a font size, breaks the lines by the
 * rules of the text's language and aligns the result. Update first compares its input with a
 * remembered key and does no work when they match. Otherwise it decodes new text, searches for a
 * size, breaks the lines at that size and places the glyphs. The code points, break marks and
 * lines are members that these steps share, so a step relies on the earlier ones having run for
 * the same text.
 */
#include "engine/text_layout.h"

#include "engine/glyph_cache.h"
#include "engine/renderer.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>
#include <linebreak.h>
#include <mutex>
#include <string>

namespace engine {

namespace {

// Stands for "no position"; no index into the code points reaches this value.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Joiners that only steer line breaking (the word joiner keeps a Chinese word such as 分母 on one
// line): they take no room and draw nothing, and a font subset need not have them.
bool IsInvisible(char32_t c)
{
    return c == 0x2060 || c == 0x200B || c == 0xFEFF;
}

// Digits and anything else outside these ranges count as letters, so a last line of "7." holds one
// letter.
bool IsPunctuationOrBlank(char32_t c)
{
    return c <= U' ' || (c >= U'!' && c <= U'/') || (c >= U':' && c <= U'@') ||
           (c >= U'[' && c <= U'`') || (c >= U'{' && c <= U'~') || (c >= 0xA0 && c <= 0xBF) ||
           (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
           (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

// The marks that end a clause inside a Chinese sentence.
bool IsClauseMark(char32_t c)
{
    return c == U'，' || c == U'、' || c == U'；' || c == U'：';
}

// Characters of a clause cut off at the end of a line that are moved down with it.
constexpr std::size_t kClauseTail = 2;

} // namespace

// Font and language are compared with keyFont and keyLanguage, because Remember leaves those two
// fields of keySettings empty. Sizes are compared exactly, so the smallest change of the box lays
// the text out again.
bool TextLayout::Matches(unsigned rendererId, std::string_view text, const Settings& s, float width,
                         float height) const
{
    const Settings& k = keySettings;
    return laidOut && keyRenderer == rendererId && keyWidth == width && keyHeight == height &&
           keyText == text && keyFont == s.font && keyLanguage == s.language &&
           k.fontSize == s.fontSize && k.minFontSize == s.minFontSize &&
           k.shrinkToFit == s.shrinkToFit && k.wrap == s.wrap && k.lineSpacing == s.lineSpacing &&
           k.alignX == s.alignX && k.alignY == s.alignY;
}

void TextLayout::Remember(unsigned rendererId, std::string_view text, const Settings& settings,
                          float width, float height)
{
    laidOut = true;
    keyRenderer = rendererId;
    keyText.assign(text.data(), text.size());
    keyFont.assign(settings.font.data(), settings.font.size());
    keyLanguage.assign(settings.language.data(), settings.language.size());
    keySettings = settings;
    // The key has its own copies by now; clearing these fields keeps it from referring to the
    // caller's strings.
    keySettings.font = {};
    keySettings.language = {};
    keyWidth = width;
    keyHeight = height;
}

bool TextLayout::Update(Renderer& renderer, std::string_view text, const Settings& settings,
                        float width, float height)
{
    // A failure is remembered too: chosenSize is then 0, and the same input returns false without
    // asking for the font again.
    if (Matches(renderer.Id(), text, settings, width, height)) {
        return chosenSize > 0;
    }
    // The break opportunities depend on the text and its language only, so a new box or size
    // reuses them, and the size search below never recomputes them.
    const bool newText = !laidOut || keyText != text || keyLanguage != settings.language;
    // This overwrites the key, so newText has to be worked out before it.
    Remember(renderer.Id(), text, settings, width, height);
    if (newText) {
        DecodeUtf8(text, codePoints);
        FindBreakOpportunities(settings.language);
    }
    placed.clear();
    chosenSize = ChooseSize(renderer, settings, width, height);
    GlyphCache* glyphs = chosenSize > 0 ? renderer.Glyphs(settings.font, chosenSize) : nullptr;
    if (!glyphs) {
        chosenSize = 0;
        return false;
    }
    // The size search leaves the lines as broken for the last size it tried, which may not be the
    // chosen one, so they are broken again here.
    BreakLines(*glyphs, settings, width, height);
    Place(*glyphs, settings, width, height);
    return true;
}

int TextLayout::ChooseSize(Renderer& renderer, const Settings& settings, float width, float height)
{
    auto fits = [&](int size) {
        GlyphCache* glyphs = renderer.Glyphs(settings.font, size);
        return glyphs && BreakLines(*glyphs, settings, width, height);
    };
    // Without the font at its full size the result is 0, which Update reports as nothing to draw.
    GlyphCache* full = renderer.Glyphs(settings.font, settings.fontSize);
    if (!full) {
        return 0;
    }
    const int smallest = std::min(settings.minFontSize, settings.fontSize);
    if (!settings.shrinkToFit || smallest >= settings.fontSize || fits(settings.fontSize)) {
        return settings.fontSize;
    }
    // Fitting grows with the size (a wrapped line only breaks earlier), so search by halves.
    int best = smallest;
    // The full size has already failed. For sizes 16 to 48 and a text that fits up to 30, the
    // search tries 31 (too big), 23, 27, 29 and 30, then stops with best at 30.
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
    // Still the smallest size when nothing tried fits; the text then runs over its box instead of
    // disappearing.
    return best;
}

void TextLayout::FindBreakOpportunities(std::string_view language)
{
    static std::once_flag indexBuilt;
    // The library's setup is shared by the whole process, so it runs once however many layouts
    // exist.
    std::call_once(indexBuilt, init_linebreak);
    static_assert(sizeof(char32_t) == sizeof(utf32_t));
    breaks.resize(codePoints.size());
    if (codePoints.empty()) {
        return;
    }
    // The library takes a zero-terminated string, which a view does not promise; an empty tag is
    // passed as null.
    const std::string tag(language);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codePoints.data()), codePoints.size(),
                         tag.empty() ? nullptr : tag.c_str(), breaks.data());
}

// The room c takes after previous, kerning included; a previous of 0 marks the start of a line,
// where there is nothing to kern against.
float TextLayout::Advance(GlyphCache& glyphs, char32_t previous, char32_t c)
{
    if (IsInvisible(c)) {
        return 0;
    }
    return static_cast<float>(glyphs.Metrics(c).advance +
                              (previous ? glyphs.Kerning(previous, c) : 0));
}

// Returns where the line from begin ends and sets next to where the following one starts. At the
// end of the text next is one past the size, which tells it from a text ending in a line feed:
// there next equals the size, and one more, empty line follows.
std::size_t TextLayout::LineEnd(GlyphCache& glyphs, std::size_t begin, bool wrap, float width,
                                std::size_t& next)
{
    float pen = 0;
    char32_t previous = 0;
    // The last code point after which the rules let the line end.
    std::size_t breakAfter = kNone;
    for (std::size_t i = begin; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c == U'\n') {
            next = i + 1;
            return i;
        }
        const float step = Advance(glyphs, previous, c);
        // A space may hang over the edge, since it is trimmed later, and a word with no
        // opportunity before it runs over instead of being split. At 10 per character and a width
        // of 50, "one two" overflows at "w", so the line ends after the space and next is 4.
        if (wrap && c != U' ' && i > begin && pen + step > width && breakAfter != kNone) {
            next = breakAfter + 1;
            return next;
        }
        pen += step;
        // A joiner does not become previous, so the characters on either side of it still kern as
        // a pair.
        if (!IsInvisible(c)) {
            previous = c;
        }
        if (breaks[i] == LINEBREAK_ALLOWBREAK) {
            breakAfter = i;
        }
    }
    next = codePoints.size() + 1;
    return codePoints.size();
}

float TextLayout::LineWidth(GlyphCache& glyphs, std::size_t begin, std::size_t end)
{
    float pen = 0;
    char32_t previous = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char32_t c = codePoints[i];
        pen += Advance(glyphs, previous, c);
        if (!IsInvisible(c)) {
            previous = c;
        }
    }
    return pen;
}

float TextLayout::LineStep(const GlyphCache& glyphs, const Settings& settings) const
{
    return std::round(static_cast<float>(glyphs.LineSkip()) * settings.lineSpacing);
}

bool TextLayout::BreakLines(GlyphCache& glyphs, const Settings& settings, float width, float height)
{
    lines.clear();
    std::size_t begin = 0;
    while (true) {
        std::size_t next = 0;
        std::size_t end = LineEnd(glyphs, begin, settings.wrap, width, next);
        // Only the line's end is trimmed; next stays past the spaces, so they do not open the
        // following line.
        lines.push_back({begin, TrimmedEnd(begin, end), 0});
        if (next > codePoints.size()) {
            break;
        }
        begin = next;
    }
    // Balancing moves line ends, so it comes before the widths are measured.
    if (settings.wrap) {
        BalanceLastLine(glyphs, width);
    }
    float widest = 0;
    for (Line& line : lines) {
        line.width = LineWidth(glyphs, line.begin, line.end);
        widest = std::max(widest, line.width);
    }
    // The last line counts its full height and the others one step: three lines of height 20 and
    // step 24 need 68.
    const float total = static_cast<float>(glyphs.Height()) +
                        LineStep(glyphs, settings) * static_cast<float>(lines.size() - 1);
    return widest <= width + 0.5f && total <= height + 0.5f;
}

std::size_t TextLayout::TrimmedEnd(std::size_t begin, std::size_t end) const
{
    while (end > begin && codePoints[end - 1] == U' ') {
        --end;
    }
    return end;
}

std::size_t TextLayout::Letters(const Line& line) const
{
    return static_cast<std::size_t>(
        std::count_if(codePoints.begin() + static_cast<std::ptrdiff_t>(line.begin),
                      codePoints.begin() + static_cast<std::ptrdiff_t>(line.end),
                      [](char32_t c) { return !IsInvisible(c) && !IsPunctuationOrBlank(c); }));
}

// Gives the new start of the last line, or kNone to keep the break. The clause rule comes first
// and applies however long the last line is.
std::size_t TextLayout::BalancedEnd(const Line& previous, const Line& last) const
{
    // A clause of the line before cut one or two characters after its mark moves down whole.
    std::size_t letters = 0;
    for (std::size_t k = last.begin - 1; k-- > previous.begin && letters <= kClauseTail;) {
        if (IsClauseMark(codePoints[k]) && breaks[k] == LINEBREAK_ALLOWBREAK) {
            return k + 1;
        }
        letters += IsInvisible(codePoints[k]) || IsPunctuationOrBlank(codePoints[k]) ? 0 : 1;
    }
    if (Letters(last) > 1) {
        return kNone;
    }
    // A lone character takes company from the latest earlier opportunity.
    for (std::size_t k = last.begin - 1; k-- > previous.begin;) {
        // The walk skips the break already in use. With "ab cd" on one line and "e" on the next,
        // it finds the space at index 2 and returns 3, so the last line becomes "cd e".
        if (breaks[k] == LINEBREAK_ALLOWBREAK) {
            return k + 1;
        }
    }
    return kNone;
}

void TextLayout::BalanceLastLine(GlyphCache& glyphs, float width)
{
    if (lines.size() < 2) {
        return;
    }
    Line& last = lines.back();
    Line& previous = lines[lines.size() - 2];
    // Only a wrap is moved: a line feed in the text is the author's own break.
    if (codePoints[last.begin - 1] == U'\n') {
        return;
    }
    const std::size_t end = BalancedEnd(previous, last);
    // The longer last line must still fit the width, or the first break stays.
    if (end == kNone || LineWidth(glyphs, end, last.end) > width) {
        return;
    }
    last.begin = end;
    previous.end = TrimmedEnd(previous.begin, end);
}

void TextLayout::Place(GlyphCache& glyphs, const Settings& settings, float width, float height)
{
    const float step = LineStep(glyphs, settings);
    const float total =
        static_cast<float>(glyphs.Height()) + step * static_cast<float>(lines.size() - 1);
    // Whole pixels keep the glyphs crisp: their textures are drawn one texel to one pixel.
    float top = std::round((height - total) * settings.alignY);
    for (const Line& line : lines) {
        // Each line is aligned by its own width: 121 centred in 200 leaves 39.5, rounded to 40. A
        // line wider than the box starts left of it unless aligned left.
        float pen = std::round((width - line.width) * settings.alignX);
        char32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codePoints[i];
            if (IsInvisible(c)) {
                continue;
            }
            pen += static_cast<float>(previous ? glyphs.Kerning(previous, c) : 0);
            // A space moves the pen and takes part in kerning but places no glyph.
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
