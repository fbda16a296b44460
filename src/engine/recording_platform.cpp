/*
 * Turns platform calls into records: commands append to a list or raise a counter, and queries
 * answer with copies of the stored values.
 */
#include "engine/recording_platform.h"

namespace engine {

void RecordingPlatform::OpenUrl(const std::string& url)
{
    openedUrls.push_back(url);
}

void RecordingPlatform::Quit()
{
    ++quitCount;
}

std::string RecordingPlatform::VersionText()
{
    return versionText;
}

std::vector<std::string> RecordingPlatform::PreferredLocales()
{
    return locales;
}

void RecordingPlatform::KeepScreenOn(bool keepOn)
{
    keepScreenOnCalls.push_back(keepOn);
}

} // namespace engine
