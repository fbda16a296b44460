// Every picture under assets/ is rasterised by SDL_image's small SVG rasteriser, which skips what
// it cannot draw without a word. These tests load each file the way the game does and reject the
// constructs that would leave a hole in the screen.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Relative to the assets folder, as the game names its pictures (and short in test output).
std::vector<fs::path> FindSvgFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(FS_SOURCE_ASSETS)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path().lexically_relative(FS_SOURCE_ASSETS));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

fs::path AssetFile(const fs::path& relative)
{
    return fs::path(FS_SOURCE_ASSETS) / relative;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasOpaquePixel(SDL_Surface* surface)
{
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return false;
    }
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        if (std::any_of(row, row + argb->w, [](Uint32 pixel) { return (pixel >> 24) == 0xFF; })) {
            return true;
        }
    }
    return false;
}

// Test names may hold only letters, digits and underscores.
std::string TestNameFor(fs::path file)
{
    std::string name = file.replace_extension().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// Gradient coordinates given as plain fractions render as a flat fill: they must be percentages
// unless the gradient works in user space.
std::vector<std::string> GradientsWithFractionCoordinates(const std::string& svg)
{
    const std::regex gradient(R"re(<(linear|radial)Gradient\b[^>]*>)re");
    const std::regex fraction(R"re(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="[-0-9.]+")re");
    std::vector<std::string> flat;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient);
         it != std::sregex_iterator(); ++it) {
        const std::string tag = it->str();
        if (tag.find("userSpaceOnUse") == std::string::npos && std::regex_search(tag, fraction)) {
            flat.push_back(tag);
        }
    }
    return flat;
}

class SvgArtTest : public ::testing::TestWithParam<fs::path> {};

TEST(SvgArtFolderTest, FindsTheSceneArtUnderTheAssetsPath)
{
    const auto files = FindSvgFiles();
    EXPECT_NE(std::find(files.begin(), files.end(), fs::path("Art/ActivityScene/key_digit.svg")),
              files.end());
}

TEST_P(SvgArtTest, DecodesAtItsNaturalSizeWithOpaquePixels)
{
    const std::string path = AssetFile(GetParam()).string();
    SurfacePtr surface(IMG_Load(path.c_str()));
    ASSERT_NE(surface, nullptr) << path << ": " << IMG_GetError();
    EXPECT_GT(surface->w, 0) << path;
    EXPECT_GT(surface->h, 0) << path;
    EXPECT_TRUE(HasOpaquePixel(surface.get())) << path << " draws nothing opaque";
}

TEST_P(SvgArtTest, UsesOnlyWhatTheRasteriserDraws)
{
    const std::string path = GetParam().string();
    const std::string svg = ReadText(AssetFile(GetParam()));
    for (const char* undrawn : {"<use", "<text", "<filter", "<image"}) {
        EXPECT_EQ(svg.find(undrawn), std::string::npos) << path << " holds " << undrawn;
    }
    for (const auto& tag : GradientsWithFractionCoordinates(svg)) {
        ADD_FAILURE() << path << " has a gradient that renders flat: " << tag;
    }
    // A viewBox other than "0 0 width height" makes sized loads scale or crop the art.
    const std::regex sizeAndViewBox(
        R"re(<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)"[^>]*\bviewBox="0 0 (\d+) (\d+)")re");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(svg, match, sizeAndViewBox))
        << path << " needs width, height and viewBox on <svg>, in that order";
    EXPECT_EQ(match[1], match[3]) << path;
    EXPECT_EQ(match[2], match[4]) << path;
}

INSTANTIATE_TEST_SUITE_P(AllAssets, SvgArtTest, ::testing::ValuesIn(FindSvgFiles()),
                         [](const auto& info) { return TestNameFor(info.param); });

} // namespace
