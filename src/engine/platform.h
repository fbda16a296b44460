// The few calls the game makes to the device around it: open an outside link, quit, show its
// version, learn the device languages and keep the screen awake during play. Reached through
// PlatformServices so tests can record the calls instead of making them.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual std::string VersionText() = 0;
    // Most preferred first, as language[_country] or language_Script codes ("fr_FR", "zh_Hant").
    virtual std::vector<std::string> PreferredLocales() = 0;
    virtual void KeepScreenOn(bool keepOn) = 0;
};

} // namespace engine
