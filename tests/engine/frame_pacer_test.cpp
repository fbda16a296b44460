#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

constexpr double kPeriod = 1.0 / 50;

// What the window does after a frame, for each thing that can be pending. Without vsync a busy
// frame sleeps out the display's period; a still screen rests until its next timed change, at
// most half a second; a hidden one never draws.
TEST(FramePacerTest, DrawsWhatChangedAndRestsWhenNothingCan)
{
    constexpr bool y = true, n = false;
    constexpr double rest = FramePacer::kMaxRest;
    struct Case {
        std::string what;
        bool hidden, input, changed, moves;
        std::optional<double> next;
        FrameDecision expected;
    };
    const FrameDecision busy{false, false, kPeriod};
    const Case cases[] = {
        {"nothing pending", n, n, n, n, {}, {false, true, rest}},
        {"a changed screen", n, n, y, n, {}, {true, false, kPeriod}},
        {"input", n, y, n, n, {}, busy},
        {"an animation", n, n, n, y, {}, busy},
        {"a timed change", n, n, n, n, 0.2, {false, true, 0.2}},
        {"a timed change far off", n, n, n, n, 30, {false, true, rest}},
        {"a timed change overdue", n, n, n, n, -0.01, {false, true, 0}},
        {"a timed change and an animation", n, n, n, y, 0.2, busy},
        {"hidden and changed", y, y, y, y, {}, {false, true, rest}},
        {"hidden with a script command due", y, n, n, n, 0.1, {false, true, 0.1}},
    };
    const FramePacer pacer(kPeriod, false);
    for (const Case& c : cases) {
        FrameOutlook outlook;
        outlook.hidden = c.hidden;
        outlook.input = c.input;
        outlook.screenChanged = c.changed;
        outlook.movesOnItsOwn = c.moves;
        outlook.nextTimedChange = c.next;
        const FrameDecision decided = pacer.Decide(outlook);
        EXPECT_EQ(decided.draw, c.expected.draw) << c.what;
        EXPECT_EQ(decided.rest, c.expected.rest) << c.what;
        EXPECT_DOUBLE_EQ(decided.seconds, c.expected.seconds) << c.what;
    }
}

// With vsync the present of a drawn frame has waited for the display; a busy frame that draws
// nothing still keeps to the display's period, and an unknown rate is taken as 60 Hz.
TEST(FramePacerTest, VsyncDoesTheWaitingOnlyForDrawnFramesAndTheRateDefaultsTo60Hz)
{
    const FramePacer vsync(kPeriod, true);
    FrameOutlook changed;
    changed.screenChanged = true;
    EXPECT_EQ(vsync.Decide(changed), (FrameDecision{true, false, 0}));
    FrameOutlook moving;
    moving.movesOnItsOwn = true;
    EXPECT_EQ(vsync.Decide(moving), (FrameDecision{false, false, kPeriod}));
    EXPECT_DOUBLE_EQ(FramePacer(0, false).RefreshPeriod(), 1.0 / 60);
}

} // namespace
