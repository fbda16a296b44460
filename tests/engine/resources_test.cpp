/*
 * Checks how Resources turns relative names into files under one root folder, using a temporary
 * folder that holds a single text table. Reading, refused paths and missing files are tried there,
 * with LogCapture showing what gets logged. The font sharing test points a second Resources at the
 * repository's assets, because the temporary folder holds no fonts.
 */
#include "sdl_libraries.h"
#include "temporary_directory.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <fstream>

using namespace engine;

namespace {

class ResourcesTest : public SdlLibrariesTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder.Path() / "Idiomas");
        std::ofstream(folder.File("Idiomas/table.txt")) << "hola\nadiós";
    }
    // Must stay declared before resources, whose initialiser reads folder.Path(): members are
    // built in declaration order.
    TemporaryDirectory folder;
    Resources resources{folder.Path().string()};
};

TEST_F(ResourcesTest, ReadsTextByPathUnderTheAssetsFolder)
{
    EXPECT_EQ(resources.PathOf("Idiomas/table.txt"), folder.File("Idiomas/table.txt"));
    EXPECT_TRUE(resources.Exists("Idiomas/table.txt"));
    EXPECT_FALSE(resources.Exists("Idiomas/other.txt"));
    EXPECT_EQ(resources.ReadText("Idiomas/table.txt"), "hola\nadiós");
}

TEST_F(ResourcesTest, PathsOutsideTheAssetsFolderAreRefused)
{
    // In the second path the first ".." only cancels Idiomas and the next one leaves the root. An
    // empty path is refused as well.
    for (const char* path : {"../secret.txt", "Idiomas/../../secret.txt", "/etc/passwd", ""}) {
        LogCapture capture;
        EXPECT_EQ(resources.PathOf(path), "") << path;
        EXPECT_FALSE(resources.ReadText(path)) << path;
        EXPECT_TRUE(capture.Contains(
            std::string("Resources: refused path outside the assets folder: ") + path));
    }
}

TEST_F(ResourcesTest, AMissingTextIsAnErrorLine)
{
    LogCapture capture;
    EXPECT_FALSE(resources.ReadText("Idiomas/missing.txt"));
    EXPECT_TRUE(capture.Contains("Resources: cannot read " + folder.File("Idiomas/missing.txt") +
                                 ": it does not exist"));
}

TEST_F(ResourcesTest, AFontIsOpenedOncePerOutlineForEverySize)
{
    Resources game(RepositoryRoot() + "/assets");
    Resources::SharedFont* regular = game.Font("Fonts/Andika-Regular.ttf");
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(game.Font("Fonts/Andika-Regular.ttf"), regular);
    Resources::SharedFont* outlined = game.Font("Fonts/Andika-Regular.ttf", 3);
    ASSERT_NE(outlined, nullptr);
    // The outline is state on the TTF_Font itself, so a font shared by both would give regular
    // text an outline too.
    EXPECT_NE(outlined->font, regular->font);
    EXPECT_EQ(TTF_GetFontOutline(outlined->font), 3);
    EXPECT_EQ(TTF_GetFontOutline(regular->font), 0);
}

TEST_F(ResourcesTest, AFontThatCannotOpenIsReportedOnceByName)
{
    LogCapture capture;
    EXPECT_EQ(resources.Font("Fonts/Missing.ttf"), nullptr);
    // The repeated call must fail again without adding a second line.
    EXPECT_EQ(resources.Font("Fonts/Missing.ttf"), nullptr);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Entries()[0].message.starts_with("Resources: cannot open font " +
                                                         folder.File("Fonts/Missing.ttf")));
}

} // namespace
