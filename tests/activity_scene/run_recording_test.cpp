/*
 * Plays a finished, an abandoned and a second finished run, then compares what the run history
 * holds with the expected records. The fixture owns an in-memory history and installs it as the
 * shared instance, which is how the game's records reach the test. Game time advances as the
 * harness plays frames, so the order of taps and waits decides what gets counted.
 */
#include "actividad_harness.h"

#include "activity_scene/activity_manager.h"
#include "data/run_history.h"
#include "engine/time.h"
#include "exercises/activity_operacion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// The countdown of the typed addition lasts 120 s after a 3.5 s intro.
constexpr double kIntro = 3.5;
// Intro and countdown end at 3.5 + 120 = 123.5 s; stopping at 124.5 s leaves a second for the end
// of the run to be recorded.
constexpr double kWholeRun = kIntro + 121;

class RunRecordingTest : public testing::Test {
protected:
    RunRecordingTest() { RunHistory::SetInstance(&history); }

    double Now() const { return engine::Time::GameTime(); }

    RunHistory history{":memory:"};
    ActividadHarness game;
};

TEST_F(RunRecordingTest, EachFinishedRunIsKeptWithItsCountsAndAnAbandonedOneIsNot)
{
    const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    game.SkipIntro();
    ActivityOperacion& activity = game.Activity();
    game.TypeAnswer(activity.numResult, activity.denResult);
    game.TapCheck();
    game.Frames(61);
    // The activity is read afresh through the reference, so adding 1 gives a wrong answer to
    // whichever exercise is up now.
    game.TypeAnswer(activity.numResult + 1, activity.denResult);
    game.TapCheck();
    game.Frames(91);
    game.Tap("buttonSkip");
    game.RunUntil(kWholeRun);
    ASSERT_EQ(history.All().size(), 1u);

    game.PlayAgain();
    // RunUntil takes an absolute game time, so a replayed run has to add Now().
    game.RunUntil(Now() + kIntro + 10);
    game.Tap("backButton");
    game.Frames(120);
    EXPECT_EQ(history.All().size(), 1u) << "an abandoned run is not kept";

    game.PlayAgain();
    game.RunUntil(Now() + kWholeRun);

    const std::vector<RunRecord> runs = history.All();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GE(runs[0].playedAt, before);
    // playedAt is copied from the stored record because its exact value cannot be foreseen; the
    // comparison then covers the other fields.
    const RunRecord first{.kind = ActivityKind::SUMA_Y_RESTA,
                          .variant = 0,
                          .playedAt = runs[0].playedAt,
                          .score = 10,
                          .rightAnswers = 1,
                          .wrongAnswers = 1,
                          .skipsUsed = 1,
                          .lengthSeconds = 120};
    EXPECT_EQ(runs[0], first);
    const RunRecord second{.kind = ActivityKind::SUMA_Y_RESTA,
                           .variant = 0,
                           .playedAt = runs[1].playedAt,
                           .lengthSeconds = 120};
    EXPECT_EQ(runs[1], second);
}

} // namespace
