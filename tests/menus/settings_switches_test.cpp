// Each switch of the settings panel, played through the real menu on a real SQLite file: it is
// stored at once, it is still set when the game starts again on that file, and the part of the
// game it governs follows it.

#include "../engine/temporary_directory.h"
#include "menu_harness.h"

#include "activity_scene/activity_manager.h"
#include "data/data_manager.h"
#include "engine/fade_group.h"
#include "engine/image.h"
#include "engine/sqlite_preference_store.h"
#include "engine/text_label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Waits out the audio switches' cooldown, opens the panel and taps a switch's row.
void TapSwitch(MenuHarness& game, const std::string& row)
{
    game.RunFor(0.3);
    game.Tap("settingsButton");
    game.Tap("settingsMenuController/" + row);
}

// What the player sees of a switch: its picture, and whether it is drawn.
std::string Indicator(MenuHarness& game, const std::string& name)
{
    const auto* image = game.Find("settingsMenuController/" + name)->GetComponent<engine::Image>();
    return image->sprite + (image->Enabled() ? " shown" : " hidden");
}

// Each observer starts the game on the scene where the setting applies and reports whether
// what it governs is on.
bool MusicPlays(MenuHarness& game)
{
    game.Load("Menu");
    game.Frames(3);
    return game.AudioCount("music-play") > 0;
}

bool ButtonsClick(MenuHarness& game)
{
    game.Load("Menu");
    game.Tap("settingsButton");
    return game.AudioCount("effect") > 0;
}

// The activity's interface fades in two seconds after the scene starts (without a tutorial):
// over a third of a second normally, over a whole second with the softer record.
bool FadesAreSoft(MenuHarness& game)
{
    DataManager::SetShowTutorials(false);
    game.Load("Actividad");
    game.RunFor(2.5);
    return game.Find("Inputs")->GetComponent<engine::FadeGroup>()->alpha < 0.9f;
}

bool TutorialShows(MenuHarness& game)
{
    game.Load("Actividad");
    game.RunFor(2.5);
    return ActivityManager::Instance()->tutorialsContainerGO->ActiveInHierarchy();
}

bool CountdownShows(MenuHarness& game)
{
    game.Load("Actividad");
    game.RunFor(4);
    const auto* label = game.Find("TopBar/timer/timerDisplay")->GetComponent<engine::TextLabel>();
    return label->Enabled();
}

struct SwitchCase {
    const char* row;
    const char* indicator;
    bool (*stored)();
    bool byDefault;
    const char* action;
    bool (*governed)(MenuHarness&);
};

void PrintTo(const SwitchCase& switchCase, std::ostream* out)
{
    *out << switchCase.row;
}

class SettingsSwitchTest : public testing::TestWithParam<SwitchCase> {
protected:
    std::string DatabasePath() const { return folder.File("preferences.sqlite3"); }

    TemporaryDirectory folder;
};

TEST_P(SettingsSwitchTest, ASwitchIsStoredSurvivesARestartAndChangesWhatItGoverns)
{
    const SwitchCase& c = GetParam();
    {
        engine::SqlitePreferenceStore store(DatabasePath());
        MenuHarness game(store);
        EXPECT_EQ(c.governed(game), c.byDefault) << "before the switch is touched";
    }
    {
        engine::SqlitePreferenceStore store(DatabasePath());
        MenuHarness game(store);
        game.Load("Menu");
        const std::string before = Indicator(game, c.indicator);
        TapSwitch(game, c.row);
        EXPECT_NE(Indicator(game, c.indicator), before);
        EXPECT_EQ(c.stored(), !c.byDefault);
        EXPECT_EQ(game.EventNames().back(),
                  std::string("action_home_") + c.action + (c.byDefault ? "off" : "on"));
    }
    engine::SqlitePreferenceStore store(DatabasePath());
    MenuHarness game(store);
    EXPECT_EQ(c.stored(), !c.byDefault) << "after a restart";
    EXPECT_EQ(c.governed(game), !c.byDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitchTest,
    testing::Values(SwitchCase{"musicButton", "musicImage", DataManager::Music, true,
                               "settings_music_", MusicPlays},
                    SwitchCase{"effectButton", "effectImage", DataManager::SoundEffects, true,
                               "settings_soundEffect_", ButtonsClick},
                    SwitchCase{"flickerLightButton", "flickerLightCheckImage",
                               DataManager::ReduceLightFlicker, false, "settings_reduceFlicker_",
                               FadesAreSoft},
                    SwitchCase{"showTutorialsButton", "showTutorialsCheckImage",
                               DataManager::ShowTutorials, true, "settings_tutorial_",
                               TutorialShows},
                    SwitchCase{"timerButton", "timerCheckImage", DataManager::ShowActivityTimer,
                               true, "settings_timer_", CountdownShows}),
    [](const auto& info) { return std::string(info.param.row); });

} // namespace
