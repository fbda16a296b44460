// The game's icon is drawn at run time for the window and at build time for the icon theme, both
// by SvgIcon: it must come out square and filled at every size either asks for.

#include "app/game_scenes.h"
#include "engine/svg_icon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kIcon = std::string(FS_SOURCE_ASSETS) + "/" + GameScenes::kIconPath;

Uint8 AlphaAt(SDL_Surface* surface, int x, int y)
{
    Uint32 pixel = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return a;
}

TEST(AppIconTest, DrawsASquareWithAnOpaqueTileAndClearCornersAtEverySize)
{
    for (int size : {16, 32, 48, 64, 128, 256, 512, engine::SvgIcon::kWindowIconSize}) {
        const engine::SurfaceHandle icon = engine::SvgIcon::Rasterise(kIcon, size);
        ASSERT_NE(icon, nullptr) << size;
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
        // The rounded tile leaves the corners to the desktop and fills the middle.
        EXPECT_EQ(AlphaAt(icon.get(), 0, 0), 0) << size;
        EXPECT_EQ(AlphaAt(icon.get(), size / 2, size / 2), 255) << size;
    }
}

TEST(AppIconTest, AMissingPictureLeavesTheWindowAsItWas)
{
    const std::string missing =
        (std::filesystem::temp_directory_path() / "no_such_icon.svg").string();
    EXPECT_EQ(engine::SvgIcon::Rasterise(missing, 64), nullptr);
    EXPECT_FALSE(engine::SvgIcon::ApplyToWindow(nullptr, missing));
}

} // namespace
