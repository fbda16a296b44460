/*
 * Taps the cards of the activity selector through SelectorHarness and checks the card, variant,
 * highlight and scores that result. The parameterised test replays a list of taps on a fresh
 * selector, compares the stored choice at once, and looks at the frames and highlights only after
 * their fades. The two tests after it cover the score labels, filled from a preference store
 * prepared before the selector is built, and the animation that centres the chosen variant button.
 */
#include "selector_harness.h"

#include "data/data_manager.h"
#include "engine/fade_group.h"
#include "exercises/activity_kind_names.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_variant_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ActivityKind;

// A tap on a card: on one of its parts ("variant2"), or on the card itself (its title, which
// is no button of its own).
struct CardTap {
    K kind;
    const char* part;
};

struct AlternationCase {
    const char* name;
    // Played in order on a fresh selector; an empty list checks the state the selector opens in.
    std::vector<CardTap> taps;
    K kind;
    int variant;
};

// A tap here lets the card pick the variant, while "variant1" and "variant2" name it outright.
constexpr const char* kCard = "titleText";

// A card tap flips the variant only when that card is already selected; on another card it gives
// variant 0. For REPRESENTA, SIMPLIFICA, REPRESENTA the choice goes from REPRESENTA 0 to
// REPRESENTA 1, SIMPLIFICA 0 and REPRESENTA 0, so the second variant left behind is forgotten.
const AlternationCase kAlternationCases[] = {
    {"AFreshInstallSelectsTheRepresentationCardFirstVariant", {}, K::REPRESENTA, 0},
    {"TheSelectedCardOnItsFirstVariantGoesToItsSecond", {{K::REPRESENTA, kCard}}, K::REPRESENTA, 1},
    {"TappedAgainItReturnsToItsFirst",
     {{K::REPRESENTA, kCard}, {K::REPRESENTA, kCard}},
     K::REPRESENTA,
     0},
    {"AnotherCardSelectsItsFirstVariant", {{K::SIMPLIFICA, kCard}}, K::SIMPLIFICA, 0},
    {"AnotherCardSelectsItsFirstVariantWhateverTheLastCardShowed",
     {{K::REPRESENTA, kCard}, {K::SIMPLIFICA, kCard}},
     K::SIMPLIFICA,
     0},
    {"ACardLeftOnItsSecondVariantStartsFromItsFirstWhenTappedAgain",
     {{K::REPRESENTA, kCard}, {K::SIMPLIFICA, kCard}, {K::REPRESENTA, kCard}},
     K::REPRESENTA,
     0},
    {"ASecondVariantButtonSelectsItsCardAtOnce", {{K::SIMPLIFICA, "variant2"}}, K::SIMPLIFICA, 1},
    {"TheCardAfterItsSecondVariantButtonReturnsToItsFirst",
     {{K::SIMPLIFICA, "variant2"}, {K::SIMPLIFICA, kCard}},
     K::SIMPLIFICA,
     0},
    {"AFirstVariantButtonOfTheSelectedCardKeepsItsFirst",
     {{K::REPRESENTA, "variant1"}},
     K::REPRESENTA,
     0},
};

class VariantAlternationTest : public ::testing::TestWithParam<AlternationCase> {};

TEST_P(VariantAlternationTest, TapsChooseTheCardAndVariantAtOnceAndMoveTheHighlight)
{
    const AlternationCase& c = GetParam();
    SelectorHarness selector;
    for (const CardTap& tap : c.taps) {
        selector.Tap(SelectorHarness::CardPath(tap.kind, tap.part));
    }
    // Written for the activity scene before anything is started or has finished fading.
    EXPECT_EQ(selector.SelectedKind(), c.kind);
    EXPECT_EQ(selector.Status().variant_selected, c.variant);
    EXPECT_EQ(selector.Manager().currentActivityInMenu, &selector.Card(c.kind));
    // One click for each tap, even one on the variant already chosen. With no taps the list must
    // be empty, so the opening selection makes no sound.
    EXPECT_EQ(selector.EffectsPlayed(),
              std::vector<std::string>(c.taps.size(), "Sounds/click_forward.wav"));

    // Long enough for the old highlight to fade out and the new one to fade in before IsShown is
    // asked.
    selector.RunSeconds(1);
    for (ActivityInMenu* card : selector.Manager().activitiesList) {
        const bool chosen = card == &selector.Card(c.kind);
        SCOPED_TRACE(ActivityKindName(card->activitySO->activity_type));
        EXPECT_EQ(card->marcoImage->color,
                  chosen ? selector.Manager().selectedColor : selector.Manager().unselectedColor);
        EXPECT_EQ(card->variant1->IsShown(), chosen && c.variant == 0);
        EXPECT_EQ(card->variant2->IsShown(), chosen && c.variant == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, VariantAlternationTest, ::testing::ValuesIn(kAlternationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActivityInMenuTest, BestScoresShowTheirWholePointsOrADashBeforeTheFirst)
{
    engine::MemoryPreferenceStore store;
    DataManager::SetStore(&store);
    // The fraction is cut off, not rounded: 57.8 must read "57". Variant 0 feeds maxScoreVar1 and
    // variant 1 feeds maxScoreVar2.
    DataManager::SetActivityScore(ActivityKind::SIMPLIFICA, 0, 57.8f);
    DataManager::SetActivityScore(ActivityKind::DIVIDE, 1, 120);
    SelectorHarness selector({.store = &store});
    const auto score = [&](K kind, const char* label) {
        return selector.Find(SelectorHarness::CardPath(kind, label))
            ->GetComponent<engine::TextLabel>()
            ->GetText();
    };
    EXPECT_EQ(score(K::SIMPLIFICA, "maxScoreVar1"), "57");
    EXPECT_EQ(score(K::SIMPLIFICA, "maxScoreVar2"), "-");
    EXPECT_EQ(score(K::DIVIDE, "maxScoreVar1"), "-");
    EXPECT_EQ(score(K::DIVIDE, "maxScoreVar2"), "120");
}

TEST(ActivityInMenuTest, AtTheStartTheChosenButtonSlidesToTheCentreAndTheOtherFadesAwayIn125Seconds)
{
    SelectorHarness selector;
    selector.Tap(SelectorHarness::CardPath(K::REPRESENTA, "variant2"));
    ActivityInMenu& card = selector.Card(K::REPRESENTA);
    engine::RectTransform& chosen = card.variant2->Transform();
    const float startX = chosen.anchoredPosition.x;
    const float y = chosen.anchoredPosition.y;
    auto* fading = card.variant1->GetComponent<engine::FadeGroup>();
    card.PlayCenterVariantButtonAnim();
    selector.RunSeconds(0.4);
    EXPECT_GT(chosen.anchoredPosition.x, 0);
    EXPECT_LT(chosen.anchoredPosition.x, startX);
    EXPECT_GT(fading->alpha, 0);
    EXPECT_LT(fading->alpha, 1);
    // This brings the total to 1.2 s, and the next run to 1.3 s, so the two checks enclose the end
    // at 1.25 s.
    selector.RunSeconds(0.8);
    EXPECT_GT(chosen.anchoredPosition.x, 0) << "still on its way just before 1.25 s";
    selector.RunSeconds(0.1);
    EXPECT_EQ(chosen.anchoredPosition.x, 0);
    EXPECT_EQ(chosen.anchoredPosition.y, y);
    EXPECT_EQ(fading->alpha, 0);
}

} // namespace
