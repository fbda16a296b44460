/*
 * Plays the main menu scene headless through MenuHarness: its entries, panels, switches, review
 * prompt and Escape handling. The fixture loads the scene before each test, so one frame has run
 * and the scene_home event is already recorded when a test's body starts. The tests tap objects by
 * path, press keys or call controller methods, let frames pass for fades and cooldowns, and then
 * read the controllers, DataManager and the records of the platform, audio and analytics doubles.
 */
#include "menu_harness.h"

#include "data/data_manager.h"
#include "engine/draw_layer.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/text_label.h"
#include "localization/language_panel_controller.h"
#include "localization/localization_manager.h"
#include "menus/menu_controller.h"
#include "menus/menu_scene.h"
#include "menus/settings_menu_controller.h"
#include "presentation/button_animated.h"
#include "presentation/curtains_manager.h"
#include "services/ask_review_manager.h"
#include "services/corvantile_game_static.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::KeyCode;

// A new fixture is made for each test, so preferences, events and audio records start over every
// time.
class MenuSceneTest : public testing::Test {
protected:
    MenuSceneTest() { game.Load("Menu"); }

    // Reads the label at a path. A missing object fails the test, and without an object or a label
    // the result is an empty string, so the test can go on.
    std::string Label(const std::string& path)
    {
        engine::GameObject* object = game.Find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
        return label ? label->GetText() : std::string();
    }

    // The last event sent, or "" when there is none.
    std::string LastEvent()
    {
        const std::vector<std::string> names = game.EventNames();
        return names.empty() ? std::string() : names.back();
    }

    // Declared before game, which takes it by reference: it is built first and destroyed after the
    // harness has detached it.
    engine::MemoryPreferenceStore store;
    MenuHarness game{store};
};

TEST_F(MenuSceneTest, TheMenuStartsTheMenuMusicReportsTheHomeScreenAndShowsTheVersion)
{
    EXPECT_EQ(game.AudioCount("music-play"), 1);
    EXPECT_EQ(game.EventNames(), std::vector<std::string>{"scene_home"});
    EXPECT_EQ(Label("versionText"), "v1.2.3");
}

// Every button of the menu and its panels, wherever it sits in the tree.
void CollectButtons(const engine::GameObject& object, std::vector<const engine::GameObject*>& out)
{
    // The walk continues below a button as well, so a button nested in another is also collected.
    if (object.GetComponent<ButtonAnimated>()) {
        out.push_back(&object);
    }
    for (const auto& child : object.Children()) {
        CollectButtons(*child, out);
    }
}

TEST_F(MenuSceneTest, EveryButtonIsAtLeastOneHundredAndFiftyPixelsEachWay)
{
    std::vector<const engine::GameObject*> buttons;
    for (const auto& root : game.GetEngine().ActiveScene().Roots()) {
        CollectButtons(*root, buttons);
    }
    // Keeps the size check from passing merely because the walk found few buttons or none.
    EXPECT_GE(buttons.size(), 24u) << "entries, round buttons, switches, panel buttons, flags";
    for (const engine::GameObject* button : buttons) {
        const engine::Rect rect = button->Transform().WorldRect();
        // The shorter side decides: 150 by 400 passes, 149 by 400 does not.
        EXPECT_GE(std::min(rect.width, rect.height), 150) << button->Path();
    }
}

// One way out of the menu: the button's path, the mode it must set and the analytics event it must
// send.
struct EntryCase {
    const char* button;
    bool multiplayer;
    const char* action;
};

class MenuEntryTest : public MenuSceneTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(MenuEntryTest, AnEntrySetsTheModeReportsItAndOpensTheSelectorBehindTheCurtains)
{
    game.AddSelectorStandIn();
    // Starts from the opposite mode, so a button that left the mode alone would fail the check
    // below.
    game.Status().multiplayerMode = !GetParam().multiplayer;
    game.Tap(GetParam().button);
    EXPECT_EQ(game.Status().multiplayerMode, GetParam().multiplayer);
    EXPECT_EQ(LastEvent(), GetParam().action);
    EXPECT_TRUE(CurtainsManager::AreCurtainsCurrentlyActive());
    // A second tap while the curtains close is refused whole: no second event.
    game.Tap(GetParam().button);
    // The two are scene_home, sent on loading, and the entry's own action.
    EXPECT_EQ(game.EventNames().size(), 2u);
    game.RunFor(2.5);
    EXPECT_EQ(game.GetEngine().ActiveScene().Name(), MenuController::kSelectorScene);
}

// The last argument names each case after its button, so a button's name may hold only characters
// gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Entries, MenuEntryTest,
                         testing::Values(EntryCase{"onePlayerButton", false, "action_home_1Player"},
                                         EntryCase{"twoPlayerButton", true,
                                                   "action_home_1vs1Player"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MenuSceneTest, EscapeClosesTheLanguagePanelThenTheCreditsThenTheSettingsThenQuits)
{
    game.Tap("settingsButton");
    game.Tap("creditsButton");
    // The language panel joins the settings and the credits already open, so Escape has three
    // layers to close, one for each press.
    game.Languages().B_OpenLanguagePanel();
    game.RunFor(0.5);
    SettingsMenuController& settings = game.Settings();
    ASSERT_TRUE(settings.AreCreditsPanelOpen());

    game.Key(KeyCode::Escape);
    EXPECT_FALSE(game.Languages().bLanguagePanelOpen);
    EXPECT_TRUE(settings.AreCreditsPanelOpen());
    EXPECT_TRUE(settings.bSettingsPanelOpen);
    game.RunFor(0.5);

    game.Key(KeyCode::Escape);
    game.RunFor(0.5);
    EXPECT_FALSE(settings.AreCreditsPanelOpen()) << "the credits' layer is off once faded out";
    EXPECT_TRUE(settings.bSettingsPanelOpen);

    game.Key(KeyCode::Escape);
    EXPECT_FALSE(settings.bSettingsPanelOpen);
    // The Escape that closes the last panel is used up by it; the quit takes one more press with
    // nothing open.
    EXPECT_EQ(game.platform.QuitCount(), 0);

    game.Key(KeyCode::Escape);
    EXPECT_EQ(game.platform.QuitCount(), 1);
}

// The prompt survives scene loads: Escape answers it before it may quit the game under it.
TEST_F(MenuSceneTest, EscapeClosesTheReviewPromptBeforeItQuits)
{
    AskReviewManager::CheckForOpenAskForReview();
    game.RunFor(0.5);
    game.Key(KeyCode::Escape);
    EXPECT_FALSE(AskReviewManager::Instance()->IsOpen());
    // The first Escape is spent on the prompt, so the count stays at 0 until the second press.
    EXPECT_EQ(game.platform.QuitCount(), 0);
    game.RunFor(0.5);
    game.Key(KeyCode::Escape);
    EXPECT_EQ(game.platform.QuitCount(), 1);
}

TEST_F(MenuSceneTest, EscapeDoesNothingWhileTheCurtainsMove)
{
    game.AddSelectorStandIn();
    game.Tap("onePlayerButton");
    // Just the two frames of the tap have passed, so the key arrives while the curtains are still
    // closing.
    game.Key(KeyCode::Escape);
    EXPECT_EQ(game.platform.QuitCount(), 0);
    EXPECT_EQ(game.GetEngine().ActiveScene().Name(), "Menu");
}

TEST_F(MenuSceneTest, TheAudioSwitchesShareACooldownThatStartsWithThePanel)
{
    SettingsMenuController& settings = game.Settings();
    // The scene's first frame has run: 1/60 s since the panel was made.
    game.RunFor(0.15);
    // One frame from loading and nine from the wait make about 0.167 s, still inside the cooldown.
    settings.B_MusicToggle();
    EXPECT_TRUE(DataManager::Music()) << "too soon after the panel was made";
    game.RunFor(0.1);
    // Six more frames bring it to about 0.267 s, and the press counts.
    settings.B_MusicToggle();
    EXPECT_FALSE(DataManager::Music());
    game.RunFor(0.1);
    settings.B_SoundEffectsToggle();
    EXPECT_TRUE(DataManager::SoundEffects()) << "0.1 s after a press of the other switch";
    settings.B_MusicToggle();
    EXPECT_FALSE(DataManager::Music()) << "0.1 s after its own press";
    game.RunFor(0.15);
    // This is 0.25 s after the accepted press but just 0.15 s after the refused ones. It goes
    // through, so a refused press must not restart the cooldown.
    settings.B_SoundEffectsToggle();
    EXPECT_FALSE(DataManager::SoundEffects());
    game.RunFor(0.25);
    settings.B_MusicToggle();
    EXPECT_TRUE(DataManager::Music());
}

TEST_F(MenuSceneTest, SwitchingTheEffectsOffIsSilentAndSwitchingThemOnClicks)
{
    // Waits out the cooldown that starts with the panel. A refused press would also leave the
    // count unchanged, and the silence check would then prove nothing.
    game.RunFor(0.3);
    const int before = game.AudioCount("effect");
    game.Settings().B_SoundEffectsToggle();
    EXPECT_EQ(game.AudioCount("effect"), before);
    game.RunFor(0.3);
    game.Settings().B_SoundEffectsToggle();
    EXPECT_EQ(game.AudioCount("effect"), before + 1);
}

TEST_F(MenuSceneTest, ChoosingALanguageChangesAndStoresItShowsItsFlagAndClosesThePanel)
{
    std::vector<std::string> notified;
    // The language is read inside the callback rather than taken from its argument, which shows
    // that it has already changed when subscribers are told.
    LocalizationManager::Subscribe(
        this, [&](const std::string&) { notified.push_back(LocalizationManager::Language()); });
    game.Tap("languageButton");
    game.RunFor(0.5);
    LanguagePanelController& panel = game.Languages();
    ASSERT_TRUE(panel.bLanguagePanelOpen);
    // Drops the sounds of opening the panel, so the count below covers the choice alone.
    game.audio.ClearRecords();
    game.Tap("languagePanelController/fr");
    // The callback refers to the local vector, so it is removed before the ASSERT further down can
    // return early.
    LocalizationManager::Unsubscribe(this);
    EXPECT_EQ(notified, std::vector<std::string>{"fr"});
    EXPECT_EQ(DataManager::Idioma(), "fr");
    EXPECT_EQ(game.Find("languageButton")->GetComponent<engine::Image>()->sprite,
              MenuScene::FlagOf("fr"));
    EXPECT_FALSE(panel.bLanguagePanelOpen);
    // The open flag drops at once while the fade still plays, so both are checked without waiting.
    EXPECT_EQ(*panel.m_animator->CurrentState(), "FadeOut");
    // The choice clicks forward; the closing sound belongs to the back button only.
    ASSERT_EQ(game.AudioCount("effect"), 1);
    EXPECT_EQ(game.audio.Records().back().clip, "Sounds/click_forward.wav");
}

TEST_F(MenuSceneTest, TheStoreEntriesOpenTheirPagesAndTheReviewEntryStopsThePrompt)
{
    game.Tap("settingsButton");
    game.RunFor(0.5);
    // Each entry leaves the game only once a grown-up has held the gate's button.
    game.Tap("reviewButton");
    game.RunFor(0.5);
    game.Tap("grownUpGate/card/holdButton");
    EXPECT_TRUE(game.platform.OpenedUrls().empty()) << "a short tap is refused";
    EXPECT_TRUE(DataManager::CanBeAskedForReview());
    game.Hold("grownUpGate/card/holdButton", 2.1);
    EXPECT_EQ(LastEvent(), "action_home_settings_review");
    // The stored flag changes with the completed hold; the refused tap above left it as it was.
    EXPECT_FALSE(DataManager::CanBeAskedForReview());
    game.RunFor(0.5);
    game.Tap("moreGamesButton");
    game.RunFor(0.5);
    game.Hold("grownUpGate/card/holdButton", 2.1);
    EXPECT_EQ(LastEvent(), "action_home_settings_moregames");
    // Both pages in the order they were opened; the refused tap added none.
    EXPECT_EQ(game.platform.OpenedUrls(),
              (std::vector<std::string>{CorvantileGameStatic::GetAppReviewPage(),
                                        CorvantileGameStatic::androidMoreGamesURL}));
}

TEST_F(MenuSceneTest, WithoutAReviewPanelTheReviewEntryOnlyWarns)
{
    game.GetEngine().Destroy(game.Find("AskReviewManager"));
    // A frame runs after Destroy, so the removal has taken effect before B_Review looks for the
    // instance.
    game.Frames(1);
    // Capturing starts here, so messages logged while the scene loaded cannot satisfy the check.
    engine::LogCapture log;
    const int effects = game.AudioCount("effect");
    game.Settings().B_Review();
    EXPECT_TRUE(log.Contains("AskReviewManager.Instance is null"));
    EXPECT_EQ(game.AudioCount("effect"), effects);
    EXPECT_EQ(game.EventNames(), std::vector<std::string>{"scene_home"});
    EXPECT_TRUE(game.platform.OpenedUrls().empty());
    EXPECT_TRUE(DataManager::CanBeAskedForReview());
}

} // namespace
