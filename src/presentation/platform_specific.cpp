/*
 * On waking, compares the platform name SDL reports with the three flags and deactivates the
 * owning object on a match.
 */
#include "presentation/platform_specific.h"

#include <SDL.h>

// The names must match exactly, case included; any other name gives false whatever the flags say.
bool PlatformSpecific::HidesOn(std::string_view platform) const
{
    return (platform == "Android" && HideForAndroid) || (platform == "iOS" && HideForiOS) ||
           (platform == "Emscripten" && HideForWebGL);
}

void PlatformSpecific::Awake()
{
    if (HidesOn(SDL_GetPlatform())) {
        Owner().SetActive(false);
    }
}
