// Starts SDL video, SDL_ttf and SDL_image once for the benchmarks that draw; false when one of
// them cannot start.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

inline bool StartDrawingLibraries()
{
    static const bool started =
        SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0 && IMG_Init(IMG_INIT_PNG) != 0;
    return started;
}
