/*
 * Opens the selector scene in the harness and reads the caption's and frame's alphas as frames go
 * by: the first test measures one whole pulse, the second stops the pulse partway and checks that
 * nothing moves afterwards.
 */
#include "selector_harness.h"

#include "menus/activity_selector_manager.h"
#include "menus/start_button_ui.h"

#include <gtest/gtest.h>

namespace {

TEST(StartButtonUITest, TheCaptionLeadsAPulseFromOneToSixTenthsAndBackThatTheFrameFollows)
{
    SelectorHarness selector;
    StartButtonUI& ui = *selector.Manager().startButtonUI;
    EXPECT_TRUE(ui.startEmblemGO->ActiveInHierarchy());
    ASSERT_TRUE(ui.bPingPongActive);
    // A frame that started lower keeps its distance: only the caption turns the pulse.
    ui.startButtonStartTextCG->alpha = 1;
    ui.startButtonFrameCG->alpha = 0.9f;
    float lowest = 1;
    double lowestAt = 0;
    double time = 0;
    do {
        selector.Frames(1);
        time += SelectorHarness::kDt;
        // Checked on each frame, so the 0.1 gap must hold at the turn too: a caption at 0.6 means
        // a frame at 0.5.
        EXPECT_NEAR(ui.startButtonFrameCG->alpha, ui.startButtonStartTextCG->alpha - 0.1f, 1e-4f);
        if (ui.startButtonStartTextCG->alpha < lowest) {
            lowest = ui.startButtonStartTextCG->alpha;
            lowestAt = time;
        }
    } while (ui.startButtonStartTextCG->alpha < 1 && time < 5);
    EXPECT_NEAR(lowest, 0.6f, 0.01f);
    EXPECT_NEAR(lowestAt, 0.8, 3 * SelectorHarness::kDt);
    EXPECT_NEAR(time, 1.6, 3 * SelectorHarness::kDt);
}

TEST(StartButtonUITest, AStoppedPulseLeavesBothAlphasWhereTheyStand)
{
    SelectorHarness selector;
    StartButtonUI& ui = *selector.Manager().startButtonUI;
    // Half a second falls inside the 0.8 s descent, so the caption stands between its two ends;
    // the assertion below confirms that there was a pulse to stop.
    selector.RunSeconds(0.5);
    ui.DeactivatePingPong();
    const float text = ui.startButtonStartTextCG->alpha;
    const float frame = ui.startButtonFrameCG->alpha;
    ASSERT_LT(text, 1);
    selector.RunSeconds(1);
    EXPECT_EQ(ui.startButtonStartTextCG->alpha, text);
    EXPECT_EQ(ui.startButtonFrameCG->alpha, frame);
}

} // namespace
