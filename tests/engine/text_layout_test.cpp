// Where wrapped text breaks, in Chinese and in Latin scripts, with the game's fonts: no line
// starts with closing punctuation, a word held by a joiner or a name held by a no-break space
// stays on one line, and a Chinese text does not end on one lone character.

#include "sdl_libraries.h"

#include "engine/glyph_cache.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/text_layout.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr const char* kChinese = "assets/Fonts/NotoSansSC-Bold-Subset.otf";
constexpr const char* kLatin = "assets/Fonts/Andika-Bold.ttf";

std::string Utf8(char32_t c)
{
    std::string out;
    const auto code = static_cast<unsigned>(c);
    if (code < 0x80) {
        out += static_cast<char>(code);
    }
    else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

class TextLayoutTest : public SdlLibrariesTest {
protected:
    void SetUp() override { ASSERT_TRUE(target) << error; }

    // The placed glyphs line by line, lines joined by "|" (spaces are not placed, so a space
    // between words shows as nothing; a no-break space is placed).
    std::string Lines(const char* font, int size, float width, const std::string& text,
                      const char* language)
    {
        TextLayout layout;
        TextLayout::Settings settings;
        settings.font = font;
        settings.fontSize = size;
        settings.shrinkToFit = false;
        settings.wrap = true;
        settings.language = language;
        EXPECT_TRUE(layout.Update(renderer, text, settings, width, 2000)) << text;
        std::string lines;
        float top = -1;
        for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
            if (top >= 0 && glyph.y != top) {
                lines += '|';
            }
            top = glyph.y;
            lines += Utf8(glyph.codePoint);
        }
        return lines;
    }

    std::string error;
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(error);
    Resources resources{RepositoryRoot()};
    Renderer renderer{target ? target->Sdl() : nullptr, resources};
};

// Every size of a font shares one opened face, switched from size to size: what it measures and
// draws must be what a font opened at that size gives, whatever size it was at before.
TEST_F(TextLayoutTest, AFontSharedByEverySizeGivesWhatAFontOpenedAtThatSizeGives)
{
    const std::u32string text = U"AVTo 3/4 \u5206\u6570";
    for (const char* font : {kLatin, kChinese}) {
        for (const int size : {117, 31, 180, 58, 31}) {
            // Opened as the game opens its fonts, for this size alone.
            Resources::SharedFont own{TTF_OpenFont((RepositoryRoot() + "/" + font).c_str(), size),
                                      size};
            ASSERT_NE(own.font, nullptr) << font;
            TTF_SetFontHinting(own.font, TTF_HINTING_LIGHT);
            GlyphCache opened(own, size);
            GlyphCache* shared = renderer.Glyphs(font, size);
            ASSERT_NE(shared, nullptr) << font << " " << size;
            EXPECT_EQ(shared->LineSkip(), opened.LineSkip()) << font << " " << size;
            EXPECT_EQ(shared->Height(), opened.Height()) << font << " " << size;
            char32_t previous = 0;
            for (const char32_t c : text) {
                // Another size in between, as a search for the size that fits does.
                renderer.Glyphs(font, size + 1)->Metrics(c);
                const GlyphCache::Glyph& glyph = shared->Rendered(c);
                const GlyphCache::Glyph& expected = opened.Rendered(c);
                EXPECT_EQ(glyph.advance, expected.advance)
                    << font << " " << size << " U+" << std::hex << static_cast<unsigned>(c);
                EXPECT_EQ(glyph.offsetX, expected.offsetX);
                EXPECT_EQ(glyph.offsetY, expected.offsetY);
                EXPECT_EQ(glyph.width, expected.width) << "the same ink";
                EXPECT_EQ(glyph.height, expected.height);
                if (previous) {
                    EXPECT_EQ(shared->Kerning(previous, c), opened.Kerning(previous, c))
                        << font << " " << size;
                }
                previous = c;
            }
            TTF_CloseFont(own.font);
        }
    }
}

TEST_F(TextLayoutTest, LinesBreakWhereTheRulesAllow)
{
    struct Case {
        const char* font;
        float width;
        const char* text;
        const char* language;
        const char* lines;
    };
    // At 50 px every Chinese character and full-width mark is 50 px wide.
    const Case cases[] = {
        // The joiner keeps 分母 whole: the line ends before it, not between its characters.
        {kChinese, 840, "涂色的部分是分\u2060子，全部的份\u2060数是分\u2060母。", "zh",
         "涂色的部分是分子，全部的份数是|分母。"},
        // "！" may not start a line, and "次" alone would end it: two characters go down.
        {kChinese, 370, "差一点再试一次！", "zh", "差一点再试|一次！"},
        {kChinese, 420, "差一点，再试一次！", "zh", "差一点，|再试一次！"},
        // A clause cut one or two characters after its comma moves down whole.
        {kChinese, 800, "把第二个分数换成它的倒数，再相乘。", "zh",
         "把第二个分数换成它的倒数，|再相乘。"},
        {kChinese, 750, "把分子和分母同时除以同一个数，直到为止。", "zh",
         "把分子和分母同时除以同一个数，|直到为止。"},
        // A line that starts with a closing mark is never made; "，" stays with "点".
        {kChinese, 200, "差一点，再试", "zh", "差一点，|再试"},
        {kChinese, 1000, "差一点\n再试一次！", "zh", "差一点|再试一次！"},
        // The no-break space keeps the game's name on one line, in Latin and in Chinese text.
        {kLatin, 700, "Do you enjoy Fraction\u00A0Sprint?", "en",
         "Doyouenjoy|Fraction\u00A0Sprint?"},
        {kChinese, 500, "你喜欢 Fraction\u00A0Sprint 吗？", "zh",
         "你喜欢|Fraction\u00A0Sprint吗？"},
        // Latin text breaks at spaces only; French keeps "!" with its word.
        {kLatin, 600, "Multiply the tops, then multiply the bottoms.", "en",
         "Multiplythetops,then|multiplythebottoms."},
        {kLatin, 300, "Pas tout à fait\u00A0!", "fr", "Pastoutà|fait\u00A0!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.font, 50, c.width, c.text, c.language), c.lines) << c.text;
    }
}

} // namespace
