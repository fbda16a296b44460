// Writes the game's icon at one size as a PNG file, for the desktop's icon theme:
//   fs_icon_png ICON.svg SIZE OUT.png
// The build runs it for every size it installs.

#include "engine/svg_icon.h"

#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: fs_icon_png ICON.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    const std::string_view sizeText = argv[2];
    int size = 0;
    const auto [end, error] =
        std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (error != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 ||
        size > 4096) {
        std::fprintf(stderr, "fs_icon_png: the size %s is not a whole number from 1 to 4096\n",
                     argv[2]);
        return 2;
    }
    const engine::SurfaceHandle icon = engine::SvgIcon::Rasterise(argv[1], size);
    if (!icon) {
        std::fprintf(stderr, "fs_icon_png: cannot draw %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    if (IMG_SavePNG(icon.get(), argv[3]) != 0) {
        std::fprintf(stderr, "fs_icon_png: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
