// A platform for tests: records every call and reports the locales and version a test sets.
#pragma once

#include "engine/platform.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Quitting only raises a counter here, so a test carries on after it and can check the count.
class RecordingPlatform : public Platform {
public:
    void OpenUrl(const std::string& url) override;
    void Quit() override;
    std::string VersionText() override;
    std::vector<std::string> PreferredLocales() override;
    void KeepScreenOn(bool keepOn) override;

    void SetLocales(std::vector<std::string> preferred) { locales = std::move(preferred); }
    void SetVersionText(std::string text) { versionText = std::move(text); }

    // This refers to the live list: later calls show up in it, and it must not be used after the
    // platform is gone.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    int QuitCount() const { return quitCount; }
    const std::vector<bool>& KeepScreenOnCalls() const { return keepScreenOnCalls; }

private:
    std::vector<std::string> locales;
    std::string versionText;
    std::vector<std::string> openedUrls;
    int quitCount = 0;
    // One entry per call, in call order with repeats kept, so a redundant call shows too.
    std::vector<bool> keepScreenOnCalls;
};

} // namespace engine
