/*
 * Runs the activity selector in two-player mode through SelectorHarness and checks which cards are
 * listed, how their switches look and what a tap stores. Each test builds its own harness on an
 * in-memory preference store, so the expected values are those of a fresh install. The stored
 * choice is read straight after a tap, while the highlight is given half a second to settle.
 */
#include "selector_harness.h"

#include "data/data_manager.h"
#include "exercises/activity_kind_names.h"
#include "exercises/activity_so.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_toggle_button.h"
#include "menus/activity_variant_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ActivityKind;

TEST(ActivityToggleButtonTest, TwoPlayersSeeOnlyTheMatchKindsAndOnAFreshInstallOnlyReadingIsOn)
{
    SelectorHarness selector({.multiplayer = true});
    selector.RunSeconds(1);
    std::vector<K> listed;
    for (ActivityInMenu* card : selector.Manager().activitiesList) {
        const K kind = card->activitySO->activity_type;
        SCOPED_TRACE(ActivityKindName(kind));
        if (!card->Owner().ActiveSelf()) {
            // Cards of the other kinds stay in activitiesList and are merely inactive, so the list
            // has to be filtered here before its order is compared.
            continue;
        }
        listed.push_back(kind);
        EXPECT_TRUE(card->toggleButton->Owner().ActiveInHierarchy());
        EXPECT_FALSE(card->variant1->Owner().ActiveSelf() || card->variant2->Owner().ActiveSelf());
        EXPECT_FALSE(card->maxScoreVar1->Owner().ActiveSelf());
        EXPECT_EQ(card->toggleButton->IsShown(), kind == K::REPRESENTA);
    }
    EXPECT_EQ(listed, (std::vector<K>{K::REPRESENTA, K::SUMA_Y_RESTA,
                                      K::SUMA_Y_RESTA_DISTINTO_DEMOM, K::MULTIPLICA, K::DIVIDE}));
    EXPECT_EQ(selector.Manager().currentActivityInMenu, nullptr);
    EXPECT_TRUE(selector.Manager().multiplayerText->Enabled());
    EXPECT_FALSE(selector.Manager().singlePlayerText->Enabled());
}

// Tapped on the switch itself or anywhere else on its card.
class ToggleTapTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ToggleTapTest, EachTapFlipsTheStoredChoiceAndItsHighlightWithAForwardClick)
{
    SelectorHarness selector({.multiplayer = true});
    ActivityToggleButton& toggle = *selector.Card(K::SUMA_Y_RESTA).toggleButton;
    const std::string path = SelectorHarness::CardPath(K::SUMA_Y_RESTA, GetParam());
    // The kind starts switched off, so the first tap must give true and the second, on the same
    // harness, false.
    for (const bool expected : {true, false}) {
        selector.Tap(path);
        EXPECT_EQ(DataManager::GetActivityActiveFor1vs1(K::SUMA_Y_RESTA), expected);
        selector.RunSeconds(0.5);
        EXPECT_EQ(toggle.IsShown(), expected);
    }
    // Switching off plays the same forward click as switching on: two taps, two equal records.
    EXPECT_EQ(selector.EffectsPlayed(), std::vector<std::string>(2, "Sounds/click_forward.wav"));
}

INSTANTIATE_TEST_SUITE_P(Where, ToggleTapTest, ::testing::Values("toggleButton", "titleText"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ActivityToggleButtonTest, TheLastKindOnCanBeSwitchedOff)
{
    SelectorHarness selector({.multiplayer = true});
    selector.Tap(SelectorHarness::CardPath(K::REPRESENTA, "toggleButton"));
    selector.RunSeconds(0.5);
    EXPECT_TRUE(selector.Status().multiplayerMode);
    EXPECT_FALSE(selector.Card(K::REPRESENTA).toggleButton->IsShown());
    // No kind at all is an accepted state: REPRESENTA was the one kind on, and nothing comes on in
    // its place.
    EXPECT_TRUE(selector.Status().GetAllActiveActivities1vs1().empty());
}

} // namespace
