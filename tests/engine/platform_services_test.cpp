/*
 * Checks which platform PlatformServices::Get hands out. With no scope open, its calls do nothing
 * and its answers are empty; while a PlatformScope lives, calls go to the platform given to it,
 * and afterwards the empty answers are back.
 */
#include "engine/platform_services.h"
#include "engine/recording_platform.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformServicesTest, WithoutAPlatformCallsAreHarmlessAndNoLocaleIsKnown)
{
    engine::Platform& platform = engine::PlatformServices::Get();
    platform.OpenUrl("https://example.org");
    platform.KeepScreenOn(true);
    platform.Quit();
    EXPECT_TRUE(platform.PreferredLocales().empty());
    EXPECT_EQ(platform.VersionText(), "");
}

TEST(PlatformServicesTest, AScopeRoutesCallsToItsPlatformUntilItEnds)
{
    // Declared outside the block so that it outlives the scope and its records can be read after
    // the routing has ended.
    engine::RecordingPlatform recording;
    recording.SetLocales({"zh_Hant", "en_US"});
    {
        engine::PlatformScope scope(recording);
        engine::PlatformServices::Get().OpenUrl("https://example.org/store");
        engine::PlatformServices::Get().KeepScreenOn(true);
        engine::PlatformServices::Get().Quit();
        EXPECT_EQ(engine::PlatformServices::Get().PreferredLocales().front(), "zh_Hant");
    }
    EXPECT_TRUE(engine::PlatformServices::Get().PreferredLocales().empty());
    EXPECT_EQ(recording.OpenedUrls(), std::vector<std::string>{"https://example.org/store"});
    EXPECT_EQ(recording.KeepScreenOnCalls(), std::vector<bool>{true});
    EXPECT_EQ(recording.QuitCount(), 1);
}

} // namespace
