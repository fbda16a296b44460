// The string table and the fonts ship together: a translation holding a character its language's
// font lacks draws as an empty box on a child's screen. The Chinese fonts are cut down to the
// table's own characters, so editing a Chinese text without re-running tools/make_fonts.sh fails
// here, naming the characters and the command.

#include "engine/utf8.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <utf8proc.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Attribute names that each Cadena must carry. A new language has to be added here and to a
// FontCase below, or these tests do not look at it.
constexpr const char* kLanguages[] = {"en", "es", "fr", "pt", "it", "de", "sv", "ru", "cs"};

// Lets FontPtr close its font when the test body ends, which is before TearDownTestSuite shuts
// SDL_ttf down.
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Pairs a font with the languages it must draw; characters found only in other languages are not
// held against it.
struct FontCase {
    const char* font;
    std::vector<const char*> languages;
    // What to do when a text needs a character the font lacks.
    const char* remedy;
};

// Names the font in failure lines instead of dumping the case's bytes.
void PrintTo(const FontCase& fontCase, std::ostream* out)
{
    *out << fontCase.font;
}

std::string AssetPath(const char* relative)
{
    return std::string(FS_SOURCE_ASSETS) + "/" + relative;
}

// A file that cannot be read or parsed fails the test but does not stop it: ASSERT needs a
// function returning void, so EXPECT is used and the caller goes on with whatever was loaded.
pugi::xml_document LoadXml(const char* relative)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(AssetPath(relative).c_str());
    EXPECT_TRUE(result) << relative << ": " << result.description();
    return document;
}

// Blanks, and the joiners that only steer line breaking: the layout draws none of them.
bool IsNotDrawn(char32_t c)
{
    // U+2060 is the word joiner, U+200B the zero width space and U+FEFF the zero width no-break
    // space. Left out of this list, they could have a font blamed for glyphs nobody would see.
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x2060 || c == 0x200B ||
           c == 0xFEFF;
}

// "分 (U+5206)".
std::string Described(char32_t c)
{
    // Four bytes are enough for one code point in UTF-8. No terminator is written, so the string
    // is built from the returned length, which is 3 for U+5206.
    utf8proc_uint8_t utf8[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), utf8);
    char code[16];
    std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(c));
    return std::string(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length)) +
           code;
}

class StringTableTest : public ::testing::Test {
protected:
    pugi::xml_document table = LoadXml("Idiomas/LanguagesXML.xml");
};

// The English text doubles as the key. insert reports false in second when the key is already in
// the set, which is how a duplicate is found.
TEST_F(StringTableTest, EveryTextHasAllLanguagesAndAUniqueKey)
{
    std::set<std::string> keys;
    int count = 0;
    for (const pugi::xml_node cadena : table.child("Cadenas").children("Cadena")) {
        ++count;
        const std::string key = cadena.attribute("en").value();
        for (const char* language : kLanguages) {
            EXPECT_FALSE(cadena.attribute(language).empty())
                << "\"" << key << "\" has no text for " << language;
        }
        EXPECT_TRUE(keys.insert(key).second) << "\"" << key << "\" appears twice";
    }
    // Without this, a renamed root or row element would leave the loop nothing to visit and the
    // test would pass.
    EXPECT_GT(count, 0) << "the string table holds no Cadena";
}

// Titles are looked up among the English keys by exact match, so a difference in case or spacing
// counts as missing.
TEST_F(StringTableTest, EveryActivityTitleHasAnEntry)
{
    std::set<std::string> keys;
    for (const pugi::xml_node cadena : table.child("Cadenas").children("Cadena")) {
        keys.insert(cadena.attribute("en").value());
    }
    const pugi::xml_document activities = LoadXml("Tuning/Activities.xml");
    for (const pugi::xml_node activity : activities.child("Activities").children("Activity")) {
        const std::string title = activity.attribute("nameInActivity").value();
        EXPECT_TRUE(keys.count(title)) << "\"" << title << "\" is missing from the string table";
    }
}

class StringTableFontTest : public ::testing::TestWithParam<FontCase> {
protected:
    // SDL_ttf must be running before TTF_OpenFont is called; starting it once for the suite serves
    // all the font cases.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    pugi::xml_document table = LoadXml("Idiomas/LanguagesXML.xml");
};

TEST_P(StringTableFontTest, FontProvidesEveryCharacterOfItsLanguages)
{
    const FontCase& fontCase = GetParam();
    // The size has no bearing on the result: the test asks whether glyphs exist and draws nothing.
    const FontPtr font(TTF_OpenFont(AssetPath(fontCase.font).c_str(), 32));
    ASSERT_NE(font, nullptr) << fontCase.font << ": " << TTF_GetError();
    // Sets, because one character can be missing from many texts and one text can lack several:
    // each is named once, in sorted order.
    std::set<char32_t> missing;
    std::set<std::string> texts;
    std::vector<char32_t> characters;
    for (const pugi::xml_node cadena : table.child("Cadenas").children("Cadena")) {
        for (const char* language : fontCase.languages) {
            // An absent attribute reads as an empty string in pugixml and adds no characters here;
            // EveryTextHasAllLanguagesAndAUniqueKey is the test that reports it.
            const char* text = cadena.attribute(language).value();
            engine::DecodeUtf8(text, characters);
            for (const char32_t c : characters) {
                if (!IsNotDrawn(c) && !TTF_GlyphIsProvided32(font.get(), c)) {
                    missing.insert(c);
                    texts.insert(std::string(language) + " \"" + text + "\"");
                }
            }
        }
    }
    if (missing.empty()) {
        return;
    }
    std::string message = std::string(fontCase.font) + " lacks";
    for (const char32_t c : missing) {
        message += " " + Described(c);
    }
    message += "\nused by:";
    for (const std::string& text : texts) {
        message += "\n  " + text;
    }
    ADD_FAILURE() << message << "\n" << fontCase.remedy;
}

const std::vector<const char*> kAndikaLanguages = {"en", "es", "fr", "pt", "it", "de", "sv", "ru"};
constexpr const char* kAndikaRemedy =
    "Andika has no such glyph: write the text with characters it has.";
constexpr const char* kSubsetRemedy =
    "The Chinese fonts are cut to the string table: run tools/make_fonts.sh (it needs the Debian "
    "packages fonts-noto-cjk and python3-fonttools) and commit the fonts it writes.";

// Regular and bold are separate files with their own glyphs, so each weight is a case of its own.
INSTANTIATE_TEST_SUITE_P(
    ShippedFonts, StringTableFontTest,
    ::testing::Values(FontCase{"Fonts/Andika-Regular.ttf", kAndikaLanguages, kAndikaRemedy},
                      FontCase{"Fonts/Andika-Bold.ttf", kAndikaLanguages, kAndikaRemedy},
                      FontCase{"Fonts/NotoSansSC-Subset.otf", {"cs"}, kSubsetRemedy},
                      FontCase{"Fonts/NotoSansSC-Bold-Subset.otf", {"cs"}, kSubsetRemedy}),
    [](const auto& info) {
        // Test names may not hold slashes, dots or hyphens, so "Fonts/Andika-Regular.ttf" becomes
        // "FontsAndikaRegularttf". The cast is needed because isalnum is undefined for negative
        // values.
        std::string name = info.param.font;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

} // namespace
