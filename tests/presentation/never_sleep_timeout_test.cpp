/*
 * Runs an engine against a recording platform to check when NeverSleepTimeout asks for the screen
 * to stay on: no request once the scene has loaded, then a single `true` after two frames, so a
 * request repeated every frame would fail.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform_services.h"
#include "engine/recording_platform.h"
#include "presentation/never_sleep_timeout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(NeverSleepTimeoutTest, AsksOnceOnItsFirstFrameForTheScreenToStayOn)
{
    engine::RecordingPlatform platform;
    engine::PlatformScope scope(platform);
    engine::Engine engine;
    engine.RegisterScene("Stage", [](engine::Scene& scene) {
        scene.CreateObject("awake")->AddComponent<NeverSleepTimeout>();
    });
    engine.LoadSceneNow("Stage");
    EXPECT_TRUE(platform.KeepScreenOnCalls().empty()) << "not before its first frame";
    engine.RunFrame(0.1f);
    engine.RunFrame(0.1f);
    EXPECT_EQ(platform.KeepScreenOnCalls(), std::vector<bool>{true});
}

} // namespace
