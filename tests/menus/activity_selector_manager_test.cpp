#include "../engine/temporary_directory.h"
#include "selector_harness.h"

#include "activity_scene/activity_manager.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "engine/sqlite_preference_store.h"
#include "exercises/activity_operacion.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_variant_button.h"
#include "menus/start_button_ui.h"
#include "presentation/curtains_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using K = ActivityKind;

constexpr const char* kClickForward = "Sounds/click_forward.wav";
constexpr const char* kClickBack = "Sounds/click_back.wav";
constexpr const char* kCurtainClose = "Sounds/curtain_close.wav";
// The middle of the list, where a wheel turns it.
constexpr engine::Vector2 kList{540, 900};
// Wheel steps that bring the multiplication card's buttons into view, and the position they
// leave the list at: 14 steps of 120 over a list 1916 taller than its viewport.
constexpr float kToMultiplication = -14;
constexpr float kMultiplicationPosition = 1 - 14 * 120.0f / 1916;

int Count(const std::vector<std::string>& played, const std::string& clip)
{
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

float ScrollPosition(SelectorHarness& selector)
{
    return selector.Manager().verticalScrollRect->VerticalNormalizedPosition();
}

void ChooseMultiplicationsSecondVariantAndStart(SelectorHarness& selector)
{
    selector.Wheel(kList, kToMultiplication);
    selector.Tap(SelectorHarness::CardPath(K::MULTIPLICA, "variant2"));
    selector.Tap("startButtonUI");
}

TEST(ActivitySelectorManagerTest, AFirstVisitIsRecordedAndOpensAtTheTopOnReadingTheBarTyped)
{
    SelectorHarness selector;
    EXPECT_TRUE(DataManager::HasSeenSelectorIntro());
    EXPECT_EQ(ScrollPosition(selector), 1.0f);
    EXPECT_EQ(selector.SelectedKind(), K::REPRESENTA);
    EXPECT_EQ(selector.Status().variant_selected, 0);
    EXPECT_TRUE(selector.Manager().singlePlayerText->Enabled());
    EXPECT_FALSE(selector.Manager().multiplayerText->Enabled());
    EXPECT_TRUE(selector.Manager().startButtonUI->bPingPongActive);
    const auto& records = selector.audio.Records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& record) {
        return record.what == "music-play" && record.clip == "Sounds/menu_music.ogg";
    }));
}

TEST(ActivitySelectorManagerTest, AStartStoresTheChoiceAndTheScrollAndOpensTheActivityRightToLeft)
{
    engine::LogCapture quiet;
    SelectorHarness selector;
    ChooseMultiplicationsSecondVariantAndStart(selector);
    EXPECT_EQ(DataManager::GetLastPlayedActivity(), "multiplica");
    EXPECT_EQ(DataManager::LastActivityVariantPlayed(), 1);
    EXPECT_NEAR(DataManager::ScrollRectLastVerticalPos(), kMultiplicationPosition, 1e-4f);
    EXPECT_FALSE(selector.Manager().startButtonUI->bPingPongActive);
    EXPECT_FALSE(selector.Manager().inputBlocker->ActiveSelf()) << "the curtains take over";
    EXPECT_EQ(CurtainsManager::Instance()->typeOfCourtains, TypeOfCourtains::RIGHT_LEFT);
    const std::vector<std::string> played = selector.EffectsPlayed();
    EXPECT_EQ(Count(played, kClickForward), 2);
    EXPECT_EQ(Count(played, kCurtainClose), 1);
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), "Actividad");
    EXPECT_EQ(selector.SelectedKind(), K::MULTIPLICA);
    EXPECT_EQ(selector.Status().variant_selected, 1);
}

// A child's taps on the activity scene: the answer to the exercise shown, then the check key.
void AnswerRight(SelectorHarness& selector)
{
    auto& activity =
        *static_cast<ActivityOperacion*>(ActivityManager::Instance()->current_activity);
    const auto type = [&](int number) {
        for (const char digit : std::to_string(number)) {
            selector.Tap(std::string("Keypad/button") + digit);
        }
    };
    selector.Tap("numeradorUser/background");
    type(activity.numResult);
    selector.Tap("denominadorUser/background");
    type(activity.denResult);
    selector.Tap("Keypad/buttonCheck");
}

TEST(ActivitySelectorManagerTest, AfterAFinishedRunItOpensOnThatCardWhereTheListWasWithTheNewBest)
{
    TemporaryDirectory folder;
    engine::SqlitePreferenceStore store(folder.File("preferences.sqlite3"));
    DataManager::SetStore(&store);
    DataManager::SetShowTutorials(false);
    SelectorHarness selector({.store = &store});
    selector.Wheel(kList, -20);
    selector.Tap(SelectorHarness::CardPath(K::DIVIDE, "variant1"));
    selector.Tap("startButtonUI");
    selector.RunSeconds(1.5 + 3.6);
    ASSERT_EQ(selector.SceneName(), "Actividad");
    AnswerRight(selector);
    selector.RunSeconds(125);
    selector.Tap("endOfActivityDisplay/card/buttonMenu");
    selector.RunSeconds(1.5);
    ASSERT_EQ(selector.SceneName(), "ActivitySelector");
    selector.RunSeconds(1);
    EXPECT_EQ(selector.Manager().currentActivityInMenu, &selector.Card(K::DIVIDE));
    EXPECT_EQ(selector.Status().variant_selected, 0);
    EXPECT_TRUE(selector.Card(K::DIVIDE).variant1->IsShown());
    EXPECT_FLOAT_EQ(ScrollPosition(selector), 0);
    EXPECT_EQ(selector.Card(K::DIVIDE).maxScoreVar1->GetText(), "10");
    EXPECT_EQ(selector.Card(K::DIVIDE).maxScoreVar2->GetText(), "-");
}

TEST(ActivitySelectorManagerTest, AfterARestartItOpensOnTheLastStartedCardVariantAndScroll)
{
    engine::LogCapture quiet;
    TemporaryDirectory folder;
    {
        engine::SqlitePreferenceStore store(folder.File("preferences.sqlite3"));
        SelectorHarness selector({.store = &store});
        ChooseMultiplicationsSecondVariantAndStart(selector);
    }
    engine::SqlitePreferenceStore store(folder.File("preferences.sqlite3"));
    SelectorHarness selector({.store = &store});
    EXPECT_EQ(selector.SelectedKind(), K::MULTIPLICA);
    EXPECT_EQ(selector.Status().variant_selected, 1);
    EXPECT_NEAR(ScrollPosition(selector), kMultiplicationPosition, 1e-4f);
    selector.RunSeconds(0.5);
    EXPECT_TRUE(selector.Card(K::MULTIPLICA).variant2->IsShown());
    EXPECT_FALSE(selector.Card(K::REPRESENTA).variant1->IsShown());
}

TEST(ActivitySelectorManagerTest, AStoredLastActivityThatNoCardHasLeavesNothingSelected)
{
    engine::MemoryPreferenceStore store;
    DataManager::SetStore(&store);
    DataManager::SetHasSeenSelectorIntro(true);
    DataManager::Guardar(DataManager::LAST_ACTIVITY_PLAYED_ID, "potencias");
    SelectorHarness selector({.store = &store});
    EXPECT_EQ(selector.Manager().currentActivityInMenu, nullptr);
    selector.Tap("startButtonUI");
    EXPECT_TRUE(selector.EffectsPlayed().empty()) << "there is nothing to start";
}

enum class Moment { Idle, InputBlocked, CurtainsMoving };

struct EscapeCase {
    const char* name;
    Moment moment;
    bool leaves;
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, EscapeGoesBackToTheMenuLeftToRightOnlyWhenNothingHoldsTheScreen)
{
    const EscapeCase& c = GetParam();
    SelectorHarness selector;
    selector.GetEngine().RegisterScene("Menu", [](engine::Scene&) {});
    if (c.moment == Moment::InputBlocked) {
        selector.Manager().SetInputBlocker(true);
    }
    if (c.moment == Moment::CurtainsMoving) {
        CurtainsManager::Instance()->ActivateCurtainsAndDo(nullptr, TypeOfCourtains::TOP_DOWN, 0);
        selector.Frames(1);
    }
    selector.Key(engine::KeyCode::Escape);
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickBack), c.leaves ? 1 : 0);
    if (c.leaves) {
        EXPECT_EQ(CurtainsManager::Instance()->typeOfCourtains, TypeOfCourtains::LEFT_RIGHT);
    }
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), c.leaves ? "Menu" : "ActivitySelector");
}

INSTANTIATE_TEST_SUITE_P(Moments, EscapeTest,
                         ::testing::Values(EscapeCase{"Idle", Moment::Idle, true},
                                           EscapeCase{"InputBlocked", Moment::InputBlocked, false},
                                           EscapeCase{"CurtainsMoving", Moment::CurtainsMoving,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActivitySelectorManagerTest, TwoPlayersWithEveryKindOffTheStartDoesNothingAtAll)
{
    // A kind the match never plays counts for nothing, even when stored as on.
    engine::MemoryPreferenceStore store;
    DataManager::SetStore(&store);
    DataManager::SetActivityActiveFor1vs1(K::SIMPLIFICA, true);
    SelectorHarness selector({.multiplayer = true, .store = &store});
    selector.Tap(SelectorHarness::CardPath(K::REPRESENTA, "toggleButton"));
    const std::size_t played = selector.EffectsPlayed().size();
    engine::LogCapture capture;
    selector.Tap("startButtonUI");
    EXPECT_EQ(selector.EffectsPlayed().size(), played) << "not even a sound";
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(selector.Manager().startButtonUI->bPingPongActive);
    EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());
}

TEST(ActivitySelectorManagerTest, TwoPlayersAStartOpensTheMatchAndRemembersNoCard)
{
    engine::MemoryPreferenceStore store;
    SelectorHarness selector({.multiplayer = true, .store = &store});
    selector.GetEngine().RegisterScene("1VS1", [](engine::Scene&) {});
    selector.Wheel(kList, -5);
    const int saves = store.SaveCount();
    selector.Tap("startButtonUI");
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickForward), 1);
    EXPECT_EQ(store.SaveCount(), saves + 1) << "flushed before leaving";
    EXPECT_FALSE(store.HasKey(DataManager::LAST_ACTIVITY_PLAYED_ID));
    EXPECT_EQ(DataManager::ScrollRectLastVerticalPos(), 1.0f);
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), "1VS1");
}

} // namespace
