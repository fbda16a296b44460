// The platform calls on SDL. In headless runs (tests, automation) an outside link is only logged
// and recorded, never opened, so a scripted run cannot start a browser.
#pragma once

#include "engine/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SdlPlatform : public Platform {
public:
    SdlPlatform(std::string versionText, bool headless);

    void OpenUrl(const std::string& url) override;
    // Asks the main loop to end the run before its next frame, windowed or headless alike.
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    std::string VersionText() override { return versionText; }
    // SDL's list; when SDL knows none, the first of LC_ALL, LC_MESSAGES and LANG that names a
    // language.
    std::vector<std::string> PreferredLocales() override;
    void KeepScreenOn(bool keepOn) override;

    // Every link asked for, opened or not.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    // "fr_FR.UTF-8@euro" gives "fr_FR"; "C", "POSIX" and "" give "" (no language).
    static std::string LocaleFromPosixName(std::string_view name);

private:
    std::string versionText;
    bool headless;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
};

} // namespace engine
