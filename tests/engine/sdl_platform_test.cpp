/*
 * Checks SdlPlatform without a desktop: a headless OpenUrl is logged and recorded, the preferred
 * locales come from the environment, and POSIX locale names are cut down to language and region.
 * The locale test changes process-wide variables, so it goes through ScopedEnvironment to leave
 * later tests unaffected.
 */
#include "scoped_environment.h"

#include "engine/log.h"
#include "engine/sdl_platform.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlPlatformTest, HeadlessOpenUrlOnlyLogsAndRecords)
{
    engine::SdlPlatform platform("1.2.3", true);
    engine::LogCapture capture;
    platform.OpenUrl("https://example.org/review");

    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.Entries()[0].message, "Platform: open url https://example.org/review");
    EXPECT_EQ(platform.OpenedUrls(), std::vector<std::string>{"https://example.org/review"});
    EXPECT_EQ(platform.VersionText(), "1.2.3");
}

TEST(SdlPlatformTest, PreferredLocalesFollowTheEnvironment)
{
    ScopedEnvironment environment;
    // These variables can take precedence over LANG, so a value inherited from the machine running
    // the test would hide the one set below.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.Set(name, std::nullopt);
    }
    environment.Set("LANG", "sv_SE.UTF-8");
    engine::SdlPlatform platform("", true);
    std::vector<std::string> locales = platform.PreferredLocales();
    ASSERT_FALSE(locales.empty());
    EXPECT_EQ(locales.front(), "sv_SE");
}

TEST(SdlPlatformTest, PosixLocaleNamesLoseEncodingAndModifier)
{
    // Everything from the '.' or '@' on is dropped. C and POSIX name no language and give an empty
    // string, also when an encoding follows, as in C.UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr_FR"},
        {"de_DE@euro", "de_DE"},
        {"zh_TW.Big5", "zh_TW"},
        {"pt", "pt"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(engine::SdlPlatform::LocaleFromPosixName(name), expected) << name;
    }
}

} // namespace
