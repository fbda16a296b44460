#include "selector_harness.h"

#include "engine/log.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_variant_button.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using K = ActivityKind;

// The timings of the default record, measured in frames of the fixed 1/60 s step.
class ActivityHighlightButtonTest : public ::testing::Test {
protected:
    ActivityVariantButton& Button(K kind, int variant)
    {
        ActivityInMenu& card = selector.Card(kind);
        return variant == 0 ? *card.variant1 : *card.variant2;
    }
    static float Alpha(const ActivityHighlightButton& button)
    {
        return button.selectedCanvasGroup->alpha;
    }
    // The seconds of the frames run until `done` holds.
    template <class Done> double SecondsUntil(Done done)
    {
        int frames = 0;
        for (; !done() && frames < 600; ++frames) {
            selector.Frames(1);
        }
        return frames * SelectorHarness::kDt;
    }

    SelectorHarness selector;
};

TEST_F(ActivityHighlightButtonTest, AHighlightFadesInInAboutASixthOfASecondAndOutInAQuarter)
{
    selector.RunSeconds(1);
    ActivityVariantButton& old = Button(K::REPRESENTA, 0);
    ActivityVariantButton& chosen = Button(K::SIMPLIFICA, 0);
    ASSERT_TRUE(old.bPingPongActive);
    // The tap's last frame takes the first step of the fade-in.
    selector.Tap(SelectorHarness::CardPath(K::SIMPLIFICA, "variant1"));
    EXPECT_FALSE(old.bPingPongActive) << "the old one stops pulsing as it fades out";
    EXPECT_TRUE(chosen.IsShown());
    EXPECT_NEAR(SecondsUntil([&] { return chosen.bPingPongActive; }), 1.0 / 6,
                SelectorHarness::kDt + 1e-6);
    EXPECT_EQ(Alpha(chosen), 1.0f);
    // From fully shown, the call taking the first step.
    chosen.HideSelectedUI();
    EXPECT_FALSE(chosen.bPingPongActive);
    EXPECT_NEAR(SecondsUntil([&] { return !chosen.IsShown(); }), 0.25, SelectorHarness::kDt + 1e-6);
    EXPECT_EQ(Alpha(chosen), 0.0f);
}

TEST_F(ActivityHighlightButtonTest, ThePulseRunsFromOneDownToSixTenthsAndBackInOnePointSixSeconds)
{
    ActivityVariantButton& shown = Button(K::REPRESENTA, 0);
    SecondsUntil([&] { return shown.bPingPongActive; });
    float lowest = 1;
    double lowestAt = 0;
    double time = 0;
    do {
        selector.Frames(1);
        time += SelectorHarness::kDt;
        if (Alpha(shown) < lowest) {
            lowest = Alpha(shown);
            lowestAt = time;
        }
    } while (Alpha(shown) < 1 && time < 5);
    EXPECT_NEAR(lowest, 0.6f, 0.01f);
    // Within the few frames that the steps of 1/120 of alpha add up to.
    EXPECT_NEAR(lowestAt, 0.8, 3 * SelectorHarness::kDt);
    EXPECT_NEAR(time, 1.6, 3 * SelectorHarness::kDt);
}

TEST_F(ActivityHighlightButtonTest, ChoosingTheShownVariantAgainFadesItInFromNothing)
{
    ActivityVariantButton& shown = Button(K::REPRESENTA, 0);
    selector.RunSeconds(1);
    ASSERT_GT(Alpha(shown), 0.6f);
    selector.Tap(SelectorHarness::CardPath(K::REPRESENTA, "variant1"));
    EXPECT_NEAR(Alpha(shown), 0.1f, 1e-5f) << "one step of the fade-in from 0";
    EXPECT_FALSE(shown.bPingPongActive);
}

// A hidden highlight may sit on a button that is switched off (the variant buttons in
// two-player mode), where starting a fade would be an error.
TEST(ActivityHighlightButtonHideTest, HidingAHiddenHighlightStartsNothing)
{
    SelectorHarness selector({.multiplayer = true});
    ActivityVariantButton& hidden = *selector.Card(K::DIVIDE).variant2;
    engine::LogCapture capture;
    hidden.HideSelectedUI();
    selector.RunSeconds(0.5);
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().message;
    EXPECT_FALSE(hidden.IsShown());
    EXPECT_EQ(hidden.selectedCanvasGroup->alpha, 0.0f);
}

} // namespace
