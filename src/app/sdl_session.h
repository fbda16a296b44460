// SDL, SDL_ttf and SDL_image started for the life of the object and shut down after it, so
// every texture, font and window made in between is released first.
#pragma once

#include <string>

class SdlSession {
public:
    // Video starts with the window that needs it; headless drawing needs no video driver.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

private:
    std::string error;
    bool sdl = false;
    bool ttf = false;
    bool image = false;
};
