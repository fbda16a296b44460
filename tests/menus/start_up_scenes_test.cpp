// The start-up chain as a launch plays it: the loading indicator turning from the first frame,
// the logo scene after the held load, the menu at its fixed time, the jingle once when music is
// on, and the screen kept on either way.

#include "menu_harness.h"

#include "data/data_manager.h"
#include "engine/memory_preference_store.h"
#include "engine/time.h"
#include "menus/company_scene.h"
#include "menus/quick_load_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string& SceneName(MenuHarness& game)
{
    return game.GetEngine().ActiveScene().Name();
}

// Plays frames until the scene of that name is active, and gives the game time of that frame's
// end; fails after ten seconds.
double RunUntilScene(MenuHarness& game, const std::string& name)
{
    for (int frame = 0; frame < 600 && SceneName(game) != name; ++frame) {
        game.Frames(1);
    }
    EXPECT_EQ(SceneName(game), name);
    return engine::Time::GameTime() + MenuHarness::kDt;
}

int JinglesPlayed(const MenuHarness& game)
{
    return static_cast<int>(
        std::count_if(game.audio.Records().begin(), game.audio.Records().end(), [](auto& record) {
            return record.what == "music-play" && record.clip.ends_with("intro_jingle.wav");
        }));
}

class StartUpChainTest : public testing::TestWithParam<bool> {};

TEST_P(StartUpChainTest, ReachesTheMenuOnTimeWithTheJingleOnlyWhenMusicIsOnAndTheScreenKeptOn)
{
    const bool music = GetParam();
    engine::MemoryPreferenceStore store;
    MenuHarness game(store);
    DataManager::SetMusic(music);
    game.Load(QuickLoadScene::kName);
    engine::GameObject* loading = game.Find("QuickLoadSceneManager/_loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->Transform().rotationZ, 80 * MenuHarness::kDt)
        << "the indicator turns from the very first frame";
    game.Frames(59);
    EXPECT_NEAR(loading->Transform().rotationZ, 80, 0.01f);

    const double companyAt = RunUntilScene(game, CompanyScene::kName);
    EXPECT_NEAR(companyAt, 2.0, 2.5 * MenuHarness::kDt) << "the logo scene is asked for after 2 s";
    ASSERT_NE(game.Find("Company"), nullptr);
    const double menuAt = RunUntilScene(game, "Menu");
    EXPECT_GE(menuAt - companyAt, 2.175 - 1e-6);
    EXPECT_LT(menuAt - companyAt, 2.175 + 2.5 * MenuHarness::kDt);

    EXPECT_EQ(JinglesPlayed(game), music ? 1 : 0);
    EXPECT_EQ(game.platform.KeepScreenOnCalls(), std::vector<bool>{true});
    ASSERT_NE(game.Find("LogoScript"), nullptr) << "the intro-music object outlives the loads";
    game.RunFor(7 - (menuAt - companyAt) + 0.1);
    EXPECT_EQ(game.Find("LogoScript"), nullptr) << "and is gone 7 s after it started";
    EXPECT_EQ(JinglesPlayed(game), music ? 1 : 0);
    EXPECT_EQ(game.platform.KeepScreenOnCalls(), std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Music, StartUpChainTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "On" : "Off";
                         });

} // namespace
