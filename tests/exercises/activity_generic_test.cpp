/*
 * Covers what the activities have in common: drawing numbers that avoid a list, the countdown, the
 * score with its combo, the feedback pause, the end and the skips. The drawing tests put a
 * scripted or seeded source in force through a RandomScope and call a static function, with no
 * activity at all. The others build a stage, call Begin and then move time forward by hand. They
 * write the timer and the expected fraction straight into the activity, so those writes come after
 * Begin.
 */
#include "activity_stage.h"
#include "counting_activity.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scripted_random_source.h"
#include "engine/seeded_random_source.h"
#include "exercises/activity_generic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Request = engine::ScriptedRandomSource::Request;

// Order counts as well as content: the same draws made in another sequence are a mismatch.
bool SameRequests(const std::vector<Request>& actual, const std::vector<Request>& expected)
{
    if (actual.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i].isFloat != expected[i].isFloat || actual[i].min != expected[i].min ||
            actual[i].maxExclusive != expected[i].maxExclusive) {
            return false;
        }
    }
    return true;
}

TEST(GetRandomNonRepeatTest, AnEmptyListDrawsOnceFromMinToBelowMax)
{
    engine::ScriptedRandomSource random;
    engine::RandomScope scope(random);
    random.PushInt(7);
    EXPECT_EQ(ActivityGeneric::GetRandomNonRepeat(1, {}, 10), 7);
    // With nothing to avoid there is no choice of gap, and the maximum stays out: 10 is the
    // exclusive bound of the one draw.
    EXPECT_TRUE(SameRequests(random.Requests(), {{false, 1, 10}}));
}

TEST(GetRandomNonRepeatTest, AGapIsChosenFirstThenAValueInsideIt)
{
    engine::ScriptedRandomSource random;
    engine::RandomScope scope(random);
    // The queue is read in order: 1 picks the second gap, then 6 is the value taken from it.
    random.PushInt(1);
    random.PushInt(6);
    EXPECT_EQ(ActivityGeneric::GetRandomNonRepeat(1, {5}, 10), 6);
    // Bounds [0, 5, 10]: gap index 0 or 1, then 6 to 10 with both ends.
    EXPECT_TRUE(SameRequests(random.Requests(), {{false, 0, 2}, {false, 6, 11}}));
}

TEST(GetRandomNonRepeatTest, EachGapGetsHalfTheDrawsWhateverItsWidth)
{
    engine::SeededRandomSource random(20240611);
    engine::RandomScope scope(random);
    int low = 0;
    int high = 0;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = ActivityGeneric::GetRandomNonRepeat(1, {5}, 10);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 10);
        (value <= 5 ? low : high) += 1;
    }
    // For 10000 even draws the standard deviation is 50, so 300 is six of them. The fixed seed
    // makes the counts the same on every run.
    EXPECT_NEAR(low, kDraws / 2, 300);
    EXPECT_NEAR(high, kDraws / 2, 300);
}

TEST(GetRandomNonRepeatTest, AListedMaxLeavesOneGapThatReachesIt)
{
    engine::SeededRandomSource random(7);
    engine::RandomScope scope(random);
    bool sawTen = false;
    // With ten possible values, 2000 draws that all miss 10 are practically ruled out.
    for (int i = 0; i < 2000; ++i) {
        const int value = ActivityGeneric::GetRandomNonRepeat(1, {10}, 10);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 10);
        sawTen = sawTen || value == 10;
    }
    EXPECT_TRUE(sawTen) << "bounds [0, 10]: the gap's upper end is drawable";
}

TEST(GetRandomNonRepeatTest, ValuesOutsideTheRangeOrNoGapGiveMinusOneAndALine)
{
    struct Case {
        int min;
        std::vector<int> nonRepeat;
        int max;
    };
    // In turn: a listed value below the minimum, one above the maximum, and a range whose only
    // value is listed.
    const Case cases[] = {{1, {0, 4}, 10}, {1, {4, 11}, 10}, {3, {3}, 3}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::ScriptedRandomSource random;
        engine::RandomScope scope(random);
        EXPECT_EQ(ActivityGeneric::GetRandomNonRepeat(c.min, c.nonRepeat, c.max), -1);
        EXPECT_EQ(log.Count("Los valores no repetidos no estan dentro del intervalo min max"), 1);
        // Refusal comes before any draw, so a failed call does not shift the numbers that later
        // calls receive.
        EXPECT_TRUE(random.Requests().empty());
    }
}

class ActivityGenericTest : public ::testing::Test {
protected:
    // Needs 3/4 as the expected fraction. It runs the clock to the end of the right routine, so
    // the keypad is free again for the next answer.
    void ExpectRight(int expectedScore)
    {
        stage.Answer(3, 4);
        stage.RunSeconds(1.0f);
        EXPECT_EQ(stage.activity->currentScore, expectedScore);
    }

    ActivityStage<CountingActivity> stage;
};

TEST_F(ActivityGenericTest, TheCountdownShowsMinutesAndSecondsFromTheFrameAfterTheStart)
{
    stage.Begin();
    EXPECT_EQ(stage.activity->maxTime, 60.0f);
    EXPECT_EQ(stage.manager->timerDisplay->GetText(), "") << "nothing written at the start";

    struct Case {
        float timeLeft;
        const char* shown;
    };
    // The text shows the time left before the frame is taken off: 60 reads 01:00, although the
    // timer is already below 60 afterwards. Fractions of a second are dropped, so 59.99 reads
    // 00:59.
    const Case cases[] = {{60.0f, "01:00"},   {95.4f, "01:35"},  {5.0f, "00:05"}, {10.0f, "00:10"},
                          {600.0f, "010:00"}, {59.99f, "00:59"}, {0.5f, "00:00"}};
    for (const Case& c : cases) {
        stage.activity->timer = c.timeLeft;
        stage.RunFrames(1);
        EXPECT_EQ(stage.manager->timerDisplay->GetText(), c.shown) << c.timeLeft;
        EXPECT_FLOAT_EQ(stage.activity->timer, c.timeLeft - stage.kFrame);
    }
}

TEST(ActivityGenericVariantTest, TheVariantChoosesTheCountdownLength)
{
    struct Case {
        int variant;
        float maxTime;
        bool errorLine;
    };
    for (const Case& c : {Case{0, 60, false}, Case{1, 90, false}, Case{2, 0, true}}) {
        ActivityStage<CountingActivity> local;
        // Must come before Begin, which picks the countdown length from the variant.
        local.status.variant_selected = c.variant;
        local.Begin();
        EXPECT_EQ(local.activity->maxTime, c.maxTime) << c.variant;
        EXPECT_EQ(local.log.Count("No hay game time para la variante 2"), c.errorLine ? 1 : 0);
        local.RunFrames(1);
        // The flag belongs to the class and not to one activity, so every stage in this loop reads
        // the same one. The case that sets it comes last.
        EXPECT_EQ(ActivityGeneric::endOfActivity, c.errorLine)
            << "a countdown of 0 s ends on its first frame";
    }
}

TEST_F(ActivityGenericTest, RightAnswersInARowEarnTheComboAndAWrongOneResetsIt)
{
    stage.Begin();
    stage.activity->numResult = 3;
    stage.activity->denResult = 4;
    // Each right answer in a row adds ten times the length of the row: 10, then 20, then 30, which
    // makes 60.
    ExpectRight(10);
    ExpectRight(30);
    ExpectRight(60);
    EXPECT_EQ(stage.activity->comboCount, 3);
    EXPECT_EQ(stage.scoreLabel->GetText(), "60");

    stage.Answer(4, 5);
    EXPECT_EQ(stage.activity->comboCount, 0);
    stage.RunSeconds(1.5f);
    // The row starts again at one after the miss, so this answer adds 10 and not 40.
    ExpectRight(70);
    EXPECT_EQ(stage.activity->rightsCount, 4);
}

TEST_F(ActivityGenericTest, FeedbackBlocksTheKeypadUntilItsRoutineEnds)
{
    stage.Begin();
    stage.activity->numResult = 3;
    stage.activity->denResult = 4;
    ButtonAnimated* key = stage.keys->button5;
    ASSERT_TRUE(key->interactable);

    stage.Answer(3, 4);
    EXPECT_FALSE(key->interactable);
    EXPECT_TRUE(stage.inputBlocker->ActiveSelf());
    // The two checks bracket the end of the right routine between 0.9 s and 1.1 s; those further
    // down place the end of the wrong one between 1.4 s and 1.6 s.
    stage.RunSeconds(0.9f);
    EXPECT_FALSE(key->interactable);
    stage.RunSeconds(0.2f);
    EXPECT_TRUE(key->interactable);
    EXPECT_EQ(stage.activity->newExercises, 1) << "a new exercise after the right answer";

    stage.Answer(1, 4);
    stage.RunSeconds(1.4f);
    EXPECT_FALSE(key->interactable);
    stage.RunSeconds(0.2f);
    EXPECT_TRUE(key->interactable);
    EXPECT_EQ(stage.activity->newExercises, 1) << "a wrong answer keeps the exercise";
}

TEST_F(ActivityGenericTest, TheEndTakesTheScoreBeforeJudgingACompleteAnswer)
{
    stage.Begin();
    stage.activity->numResult = 3;
    stage.activity->denResult = 4;
    ExpectRight(10);
    stage.numerator->Select();
    // 6/8 equals 3/4 and fills both boxes, but OK is not pressed, so only the end of the activity
    // can judge it.
    stage.TypeNumber(6);
    stage.denominator->Select();
    stage.TypeNumber(8);

    // Less than one frame is left, so the next frame ends the activity.
    stage.activity->timer = 0.01f;
    stage.RunFrames(1);
    ASSERT_TRUE(stage.manager->isActivityEnded());
    // The score is stored first, at 10. The judging that follows finds the second right answer in
    // a row and adds 20, which gives 30 on the activity alone.
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SUMA_Y_RESTA, 0), 10)
        << "the unsubmitted answer is not in the stored score";
    EXPECT_EQ(stage.activity->rightsCount, 2) << "but it is still judged and rewarded";
    EXPECT_EQ(stage.activity->currentScore, 30);

    const std::string shown = stage.manager->timerDisplay->GetText();
    stage.RunSeconds(1.0f);
    EXPECT_EQ(stage.manager->timerDisplay->GetText(), shown) << "the countdown stopped";
}

TEST_F(ActivityGenericTest, AnEmptyAnswerAtTheEndIsJudgedSilently)
{
    // Shortens the countdown to one second, and has to precede Begin, where the length is read.
    stage.ranges.gameTimeV1 = 1;
    stage.Begin();
    stage.RunSeconds(1.1f);
    ASSERT_TRUE(stage.manager->isActivityEnded());
    // An OK on empty boxes logs this line; the judging at the end must not.
    EXPECT_EQ(stage.log.Count("ATENCION: La fraccion no esta rellena!"), 0);
}

TEST_F(ActivityGenericTest, ASkipCostsOneSkipAndShowsANewExercise)
{
    stage.Begin();
    ASSERT_EQ(stage.status.currentSkipsLeft, 3);
    stage.Keys({KeypadInputs::SKIP});
    EXPECT_EQ(stage.status.currentSkipsLeft, 2);
    EXPECT_EQ(stage.activity->newExercises, 1);
    // Going from three skips to two turns off the third mark and leaves the second one on.
    EXPECT_FALSE(stage.manager->skipFill3->Enabled()) << "the skip marks were redrawn";
    EXPECT_TRUE(stage.manager->skipFill2->Enabled());
}

} // namespace
