/*
 * Checks PlatformSpecific in two ways: HidesOn is asked directly, with platform names, under
 * several flag combinations, and a running engine loads an object with every flag set to see that
 * it stays active on a desktop.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "presentation/platform_specific.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FlagCase {
    bool android;
    bool iOS;
    bool webGL;
    // The platforms, as SDL names them, on which the object hides.
    std::vector<std::string> hiddenOn;
};

TEST(PlatformSpecificTest, EachFlagHidesOnItsOwnPlatformOnly)
{
    const FlagCase cases[] = {{false, false, false, {}},
                              {true, false, false, {"Android"}},
                              {false, true, false, {"iOS"}},
                              {false, false, true, {"Emscripten"}},
                              {true, true, true, {"Android", "iOS", "Emscripten"}}};
    for (const FlagCase& c : cases) {
        PlatformSpecific component;
        component.HideForAndroid = c.android;
        component.HideForiOS = c.iOS;
        component.HideForWebGL = c.webGL;
        std::vector<std::string> hiddenOn;
        // Linux and Windows have no flag, so they must stay out of the list even with all three
        // set. The names are tried in the order the cases list them, because the two vectors are
        // compared element by element.
        for (const char* platform : {"Android", "iOS", "Emscripten", "Linux", "Windows"}) {
            if (component.HidesOn(platform)) {
                hiddenOn.push_back(platform);
            }
        }
        // The flags print as three digits, so 010 in a failure is the iOS case.
        EXPECT_EQ(hiddenOn, c.hiddenOn) << c.android << c.iOS << c.webGL;
    }
}

// The build under test runs on a desktop: every flag set still hides nothing.
TEST(PlatformSpecificTest, ThisDesktopBuildHidesNothingWhateverTheFlags)
{
    engine::Engine engine;
    engine::GameObject* badge = nullptr;
    engine.RegisterScene("Stage", [&badge](engine::Scene& scene) {
        badge = scene.CreateObject("storeBadge");
        auto* component = badge->AddComponent<PlatformSpecific>();
        component->HideForAndroid = component->HideForiOS = component->HideForWebGL = true;
    });
    engine.LoadSceneNow("Stage");
    EXPECT_TRUE(badge->ActiveSelf());
}

} // namespace
