#include "app/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

SdlSession::SdlSession()
{
    // The game handles SIGTERM and SIGINT itself (StopSignal), in headless runs too, where no
    // one would read the quit event SDL turns them into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl = SDL_Init(SDL_INIT_EVENTS) == 0;
    if (!sdl) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    ttf = TTF_Init() == 0;
    if (!ttf) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!image) {
        error = std::string("cannot start SDL_image: ") + IMG_GetError();
    }
}

SdlSession::~SdlSession()
{
    if (image) {
        IMG_Quit();
    }
    if (ttf) {
        TTF_Quit();
    }
    if (sdl) {
        SDL_Quit();
    }
}
