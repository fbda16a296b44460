/*
 * Answers the platform calls with SDL, and finds the player's languages from SDL first and the
 * environment second. Both sources give codes such as "fr_FR", or "fr" when no country is known,
 * so callers need not care which one answered.
 */
#include "engine/sdl_platform.h"

#include "engine/log.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

std::vector<std::string> SdlLocales()
{
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    // SDL ends the array with an entry whose language is null; the list itself is null when it has
    // nothing to report.
    for (const SDL_Locale* locale = list; locale && locale->language; ++locale) {
        std::string code = locale->language;
        if (locale->country) {
            code += '_';
            code += locale->country;
        }
        locales.push_back(std::move(code));
    }
    // The list is a single allocation that the caller frees; the codes were copied out of it
    // above.
    SDL_free(list);
    return locales;
}

std::vector<std::string> EnvironmentLocales()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An unset variable and one that says "C" both come out empty, so the search goes on to
        // the next.
        std::string locale = value ? SdlPlatform::LocaleFromPosixName(value) : std::string();
        if (!locale.empty()) {
            return {locale};
        }
    }
    return {};
}

} // namespace

SdlPlatform::SdlPlatform(std::string version, bool isHeadless)
    : versionText(std::move(version)), headless(isHeadless)
{
}

void SdlPlatform::OpenUrl(const std::string& url)
{
    openedUrls.push_back(url);
    if (headless) {
        Log::Info("Platform: open url " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Platform: cannot open url " + url + ": " + SDL_GetError());
    }
}

std::vector<std::string> SdlPlatform::PreferredLocales()
{
    std::vector<std::string> locales = SdlLocales();
    return locales.empty() ? EnvironmentLocales() : locales;
}

void SdlPlatform::KeepScreenOn(bool keepOn)
{
    if (keepOn) {
        SDL_DisableScreenSaver();
    }
    else {
        SDL_EnableScreenSaver();
    }
}

std::string SdlPlatform::LocaleFromPosixName(std::string_view name)
{
    // With neither mark present the search gives npos, and substr then keeps the whole name.
    std::string_view locale = name.substr(0, name.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") {
        return {};
    }
    return std::string(locale);
}

} // namespace engine
