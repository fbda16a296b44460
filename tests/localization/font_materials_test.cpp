// The looks of styled labels are authored records read at start-up: a broken one stops the game
// with a line naming the file, the record and the field, before a child meets a label drawn
// without its outline.

#include "../engine/temporary_directory.h"

#include "localization/font_materials.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Shares effect and colour with the wide look below but not the size, 6 against 5, so a lookup by
// size can tell which font's record it reached.
constexpr const char* kLatinTitle =
    R"(<Material name="Latin Title" effect="Outline" effectColor="3A86FF" effectSize="6" />)";
constexpr const char* kWideTitle =
    R"(<Material name="Wide Title" effect="Outline" effectColor="3A86FF" effectSize="5" />)";

// Builds an assets folder holding two font files and no material records; each test writes the
// records it needs. The fonts contain just the word "font", which is enough because Load accepts
// them as long as the files exist.
class FontMaterialsTest : public testing::Test {
protected:
    FontMaterialsTest()
    {
        // Loaded looks are static and outlive a test, so they are cleared here and again in the
        // destructor.
        FontMaterials::ResetForTests();
        std::filesystem::create_directories(assets.Path() / "Fonts");
        for (const char* font : {"Fonts/Latin.ttf", "Fonts/Wide.otf"}) {
            std::ofstream(assets.Path() / font) << "font";
        }
    }
    ~FontMaterialsTest() override { FontMaterials::ResetForTests(); }

    // Wraps the records in a Materials element for the given font, replacing any file of that
    // name. The folder is created here and not in the constructor, which leaves it absent until
    // the first call. The stream is a temporary, so the file is flushed and closed before Load can
    // read it.
    void Write(const char* file, const std::string& font, const std::string& records)
    {
        const std::filesystem::path folder = assets.Path() / FontMaterials::kFolder;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file)
            << "<Materials font=\"" << font << "\">" << records << "</Materials>";
    }

    TemporaryDirectory assets;
};

TEST_F(FontMaterialsTest, EachFontHasItsLooksUnderItsOwnName)
{
    Write("Latin.xml", "Fonts/Latin.ttf",
          std::string(R"(<Material name="Latin Plain" effect="Plain" />)") + kLatinTitle);
    Write("Wide.xml", "Fonts/Wide.otf",
          std::string(R"(<Material name="Wide Plain" effect="Plain" />)") + kWideTitle);
    // Load returns the error text, and an empty string means success. The lookups below need the
    // loaded records, so a failure stops the test here.
    ASSERT_EQ(FontMaterials::Load(assets.Path()), "");

    const engine::StyledTextMaterial* wide = FontMaterials::Find("Fonts & Materials/Wide Title");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->effect, engine::TextMaterial::Outline);
    EXPECT_EQ(wide->effectColor, engine::Color::FromRgb(0x3A86FF));
    EXPECT_EQ(wide->effectSize, 5);
    // The folder prefix is part of the key, so the bare record name finds nothing.
    EXPECT_EQ(FontMaterials::Find("Wide Title"), nullptr);
    EXPECT_EQ(FontMaterials::FindLook("Fonts/Latin.ttf", engine::TextMaterial::Outline,
                                      engine::Color::FromRgb(0x3A86FF), 6)
                  ->name,
              "Latin Title");
    // Font, effect, colour and size must all match. Size 5 does exist in this colour, but for the
    // wide font, so asking for it with the Latin one gives null.
    EXPECT_EQ(FontMaterials::FindLook("Fonts/Latin.ttf", engine::TextMaterial::Outline,
                                      engine::Color::FromRgb(0x3A86FF), 5),
              nullptr);
}

TEST_F(FontMaterialsTest, ABrokenRecordIsNamedWithItsField)
{
    struct Case {
        const char* latin;
        const char* wide;
        // A part of the message, not all of it.
        const char* error;
    };
    // An empty string writes a Materials element without records. In the first case the Latin file
    // is sound by itself; the error is that "Latin Title" has no counterpart "Wide Title" for the
    // other font. The remaining cases each spoil one attribute of a Latin record.
    const Case cases[] = {
        {kLatinTitle, "", "no Material \"Wide Title\" for Fonts/Wide.otf"},
        {R"(<Material name="Title" effect="Plain" />)", "",
         "Latin.xml: Material \"Title\".name: must begin with the font's name Latin"},
        {R"(<Material name="Latin Glow" effect="Glow" />)", "",
         "Material \"Latin Glow\".effect: must be Plain, Outline or Shadow"},
        {R"(<Material name="Latin T" effect="Outline" effectColor="blue" effectSize="6" />)", "",
         "Material \"Latin T\".effectColor: must be six hexadecimal digits"},
        {R"(<Material name="Latin T" effect="Outline" effectColor="3A86FF" />)", "",
         "Material \"Latin T\".effectSize: missing attribute"},
        {R"(<Material name="Latin T" effect="Shadow" effectColor="3A86FF" effectSize="0" />)", "",
         "Material \"Latin T\".effectSize: must be from 1 to 64"},
        {R"(<Material name="Latin T" effect="Plain" colour="3A86FF" />)", "",
         "Material \"Latin T\".colour: unknown attribute"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case wrote. On the first pass there is no folder yet, which
        // remove_all accepts without an error.
        std::filesystem::remove_all(assets.Path() / FontMaterials::kFolder);
        Write("Latin.xml", "Fonts/Latin.ttf", c.latin);
        Write("Wide.xml", "Fonts/Wide.otf", c.wide);
        const std::string error = FontMaterials::Load(assets.Path());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(FontMaterialsTest, AFolderWithoutRecordsOrAMissingFontIsRefused)
{
    // Has to come before the first Write, while the records folder does not exist.
    EXPECT_NE(FontMaterials::Load(assets.Path()).find("no material records"), std::string::npos);
    Write("Latin.xml", "Fonts/Gone.ttf", R"(<Material name="Gone Plain" effect="Plain" />)");
    EXPECT_NE(
        FontMaterials::Load(assets.Path()).find("Materials.font: no such font Fonts/Gone.ttf"),
        std::string::npos);
}

} // namespace
