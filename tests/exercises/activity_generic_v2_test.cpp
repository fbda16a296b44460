/*
 * Runs a multiple-choice activity on a simulated stage, with draws taken from a script where they
 * matter and time advanced frame by frame. Begin poses the first exercise, B_Select judges an
 * option and starts a routine that blocks the input, and RunFrames moves the timer and that
 * routine on until the next exercise appears. Tests write the timer, the combo and the last values
 * straight into the activity after Begin, so that a case starts from a known state.
 */
#include "activity_stage.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scripted_random_source.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/keypad_inputs.h"
#include "exercises/option.h"
#include "exercises/options_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Request = engine::ScriptedRandomSource::Request;

// A multiple-choice activity with no generator of its own: the right answer is 1/2 and the others
// are its nearest free neighbours; every new exercise is counted.
class CountingChoiceActivity : public ActivityGenericV2 {
public:
    int newExercises = 0;

    // A plain draw leaves out the maxima, giving numerators from 1 to 9 and denominators from 2 to
    // 9. The last values start at 10, which such a draw cannot produce.
    void SetMinAndMax() override
    {
        minNum = 1;
        maxNum = 10;
        minDen = 2;
        maxDen = 10;
    }

    void SetNewActivityCase() override
    {
        ++newExercises;
        // One source gives the right answer and the other the rest. OrNearby moves on to fractions
        // not shown yet, here 2/2, 3/2 and 4/2.
        SetOptions([] { return Fraccion{1, 2}; }, [this] { return OrNearby({1, 2}); });
    }
};

class ChoiceStage : public ActivityStage<CountingChoiceActivity> {
public:
    ChoiceStage() { status.variant_selected = 1; }

    // The place of an option that is (true) or is not (false) the right one.
    int OptionThatIs(bool right) const
    {
        // The wrong place is the next one, wrapping round at the end: with four options and the
        // right one at 3, (3 + 1) % 4 gives 0.
        const int correct = options->correctOption;
        return right ? correct : (correct + 1) % kOptions;
    }

    Option& OptionAt(int index) const { return *options->options[static_cast<std::size_t>(index)]; }
};

struct NonRepeatCase {
    const char* what;
    // Chooses the members the row works on: lastDen and dontRepeatDen when true, lastNum and
    // dontRepeatNum when false.
    bool denominador;
    bool save;
    bool avoidLast;
    int last;
    std::vector<float> floats;
    std::vector<int> ints;
    int expected;
    // Each entry is {1 for a float or 0 for an int, min, exclusive max}; a float draw shows as {1,
    // 0, 0}.
    std::vector<std::array<int, 3>> requests;
    // Equals expected when save is true and last when it is false.
    int lastAfter;
};

class GetRandomNonRepeatV2Test : public ::testing::TestWithParam<NonRepeatCase> {};

// Numerators from 1 to 10 and denominators from 2 to 10, upper ends excluded.
TEST_P(GetRandomNonRepeatV2Test, DrawsTheValueThenTheSideOfTheLastOne)
{
    const NonRepeatCase& c = GetParam();
    ChoiceStage stage;
    stage.Begin();
    // After Begin the last values stand at the maxima, so the row's own value has to be written
    // later than that.
    CountingChoiceActivity& activity = *stage.activity;
    (c.denominador ? activity.lastDen : activity.lastNum) = c.last;
    (c.denominador ? activity.dontRepeatDen : activity.dontRepeatNum) = c.avoidLast;
    // A separate source takes over here, so the requests compared below leave out whatever was
    // drawn during Begin. Declared before the scope, it is also destroyed after it.
    engine::ScriptedRandomSource random;
    engine::RandomScope scope(random);
    for (float value : c.floats) {
        random.PushFloat(value);
    }
    for (int value : c.ints) {
        random.PushInt(value);
    }
    EXPECT_EQ(activity.GetRandomNonRepeat(c.denominador, c.save), c.expected);
    std::vector<std::array<int, 3>> requests;
    for (const Request& r : random.Requests()) {
        requests.push_back({r.isFloat ? 1 : 0, r.min, r.maxExclusive});
    }
    EXPECT_EQ(requests, c.requests);
    EXPECT_EQ(c.denominador ? activity.lastDen : activity.lastNum, c.lastAfter);
}

// With a last value to avoid, the first int is dropped, a float picks a side and a second int is
// drawn there. After 9, 0.2 goes up to {10, 10}, which gives 10, and 0.7 goes down to {1, 9},
// which gives 8. After the minimum 2 nothing lies below, so 0.9 moves up to {3, 10}. A last value
// of 10 is outside the plain range and needs one draw only.
INSTANTIATE_TEST_SUITE_P(
    Table, GetRandomNonRepeatV2Test,
    ::testing::Values(
        NonRepeatCase{
            "FirstDrawAfterTheStartIsPlain", false, true, true, 10, {}, {4}, 4, {{0, 1, 10}}, 4},
        NonRepeatCase{"AfterNineTheUpperSideIsTheExcludedMax",
                      false,
                      true,
                      true,
                      9,
                      {0.2f},
                      {3},
                      10,
                      {{0, 1, 10}, {1, 0, 0}, {0, 10, 10}},
                      10},
        NonRepeatCase{"AfterNineTheLowerSideIsOneToEight",
                      false,
                      true,
                      true,
                      9,
                      {0.7f},
                      {3, 8},
                      8,
                      {{0, 1, 10}, {1, 0, 0}, {0, 1, 9}},
                      8},
        NonRepeatCase{"AfterTheMinimumTheEmptyLowerSideGivesWayToTheUpper",
                      true,
                      true,
                      true,
                      2,
                      {0.9f},
                      {5, 6},
                      6,
                      {{0, 2, 10}, {1, 0, 0}, {0, 3, 10}},
                      6},
        NonRepeatCase{"UnsavedDrawsLeaveTheLastOne",
                      true,
                      false,
                      true,
                      5,
                      {0.1f},
                      {5, 7},
                      7,
                      {{0, 2, 10}, {1, 0, 0}, {0, 6, 10}},
                      5},
        NonRepeatCase{"WithoutTheFlagTheLastOneCanRepeat",
                      false,
                      true,
                      false,
                      4,
                      {},
                      {4},
                      4,
                      {{0, 1, 10}},
                      4}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ActivityGenericV2Test, TheTypedVariantsDrawOverAListStaysReachable)
{
    engine::ScriptedRandomSource random;
    engine::RandomScope scope(random);
    random.PushInt(1);
    random.PushInt(6);
    // In C++ a function declared in a derived class hides those of the same name in its base, so
    // this call also checks that the list overload is still visible. The 1 picks the gap above the
    // excluded 5, and the 6 is drawn from it.
    EXPECT_EQ(CountingChoiceActivity::GetRandomNonRepeat(1, {5}, 10), 6);
}

TEST(ActivityGenericV2Test, StartsFromTheSecondCountdownWithTheLastValuesAtTheMaxima)
{
    ChoiceStage stage;
    stage.Begin();
    EXPECT_EQ(stage.activity->maxTime, 90.0f);
    EXPECT_EQ(stage.activity->lastNum, 10);
    EXPECT_EQ(stage.activity->lastDen, 10);
    EXPECT_EQ(stage.activity->newExercises, 1);
    // 1/2 and the nearest free fractions over 2, each filled once.
    std::vector<std::array<int, 2>> shown;
    for (Option* option : stage.options->options) {
        shown.push_back({option->fraction->numValue, option->fraction->denValue});
    }
    // The test does not fix the place of the right answer, so the expected row is built around it:
    // correctOption 2 gives 2/2, 3/2, 1/2, 4/2.
    std::vector<std::array<int, 2>> wrong = {{2, 2}, {3, 2}, {4, 2}};
    wrong.insert(wrong.begin() + stage.options->correctOption, {1, 2});
    EXPECT_EQ(shown, wrong);
}

// The 5 in the wrong message is the number of seconds taken off the timer; the score stays at 0.
struct HighlightCase {
    const char* what;
    bool right;
    int score;
    const char* message;
};

class ChoiceHighlightTest : public ::testing::TestWithParam<HighlightCase> {};

// Each option lights as what it is; the chosen one at full strength, the others fainter.
TEST_P(ChoiceHighlightTest, EveryOptionShowsWhetherItIsRight)
{
    const HighlightCase& c = GetParam();
    ChoiceStage stage;
    stage.Begin();
    const int chosen = stage.OptionThatIs(c.right);
    stage.OptionAt(chosen).B_Select();
    for (int i = 0; i < ChoiceStage::kOptions; ++i) {
        const Option& option = stage.OptionAt(i);
        const bool right = i == stage.options->correctOption;
        EXPECT_EQ(option.shineCorrect->Owner().ActiveSelf(), right) << i;
        EXPECT_EQ(option.shineWrong->Owner().ActiveSelf(), !right) << i;
        EXPECT_EQ(option.selected, i == chosen) << i;
        // Comparing the two conditions checks both ways at once: the chosen option has alpha
        // exactly 1 and the others do not.
        const float alpha = (right ? option.shineCorrect : option.shineWrong)->color.a;
        EXPECT_EQ(alpha == 1.0f, i == chosen) << i;
    }
    EXPECT_EQ(stage.activity->currentScore, c.score);
    EXPECT_EQ(stage.messages.shown.front(), c.message);
    EXPECT_FALSE(stage.activity->optionIsCorrect) << "cleared once judged";
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoiceHighlightTest,
                         ::testing::Values(HighlightCase{"Right", true, 10, "right 10 x1"},
                                           HighlightCase{"Wrong", false, 0, "wrong 5"}),
                         [](const auto& info) { return std::string(info.param.what); });

struct AnswerCase {
    const char* what;
    bool right;
    float blockedFor;
};

class ChoiceAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ChoiceAnswerTest, EveryAnswerLeadsToANewExerciseOnceItsRoutineEnds)
{
    const AnswerCase& c = GetParam();
    ChoiceStage stage;
    stage.Begin();
    stage.OptionAt(stage.OptionThatIs(c.right)).B_Select();
    // The frame on which the wait has passed: one more than its length in whole frames.
    const int framesBlocked = static_cast<int>(std::lround(c.blockedFor * 60)) + 1;
    // Stops one frame short, after 60 of 61 frames for a right answer and 90 of 91 for a wrong
    // one. The single frame that follows must both free the input and pose the new exercise.
    stage.RunFrames(framesBlocked - 1);
    EXPECT_TRUE(stage.manager->IsInputBlocked());
    EXPECT_EQ(stage.activity->newExercises, 1);
    stage.RunFrames(1);
    EXPECT_FALSE(stage.manager->IsInputBlocked());
    EXPECT_EQ(stage.activity->newExercises, 2);
    for (Option* option : stage.options->options) {
        EXPECT_FALSE(option->shineCorrect->Owner().ActiveSelf() ||
                     option->shineWrong->Owner().ActiveSelf() || option->selected);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChoiceAnswerTest,
                         ::testing::Values(AnswerCase{"RightAfterOneSecond", true, 1.0f},
                                           AnswerCase{"WrongAfterOneAndAHalf", false, 1.5f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ActivityGenericV2Test, AWrongChoiceWithTwentySecondsLeftLeavesFifteenLessTheFramesSpent)
{
    ChoiceStage stage;
    stage.Begin();
    stage.RunFrames(1);
    stage.activity->timer = 20;
    stage.activity->comboCount = 3;
    stage.OptionAt(stage.OptionThatIs(false)).B_Select();
    // The penalty is taken inside B_Select, before another frame runs: 20 - 5 = 15.
    EXPECT_FLOAT_EQ(stage.activity->timer, 15);
    EXPECT_EQ(stage.activity->comboCount, 0);
    EXPECT_EQ(stage.messages.shown, (std::vector<std::string>{"wrong 5"}));
    // The countdown goes on while the wrong routine blocks the input. Half a second later 14.5
    // seconds are left and the display reads 00:14, so seconds are cut down, not rounded.
    stage.RunFrames(30);
    EXPECT_NEAR(stage.activity->timer, 15 - 30 * ChoiceStage::kFrame, 1e-4);
    EXPECT_EQ(stage.manager->timerDisplay->GetText(), "00:14");
}

TEST(ActivityGenericV2Test, APenaltyBelowZeroEndsTheActivityOnTheNextFrame)
{
    ChoiceStage stage;
    stage.Begin();
    stage.RunFrames(1);
    // 3 - 5 leaves the timer at -2. B_Select does not end the activity; the next frame sees the
    // time and sets endOfActivity, which is static and so not tied to this stage.
    stage.activity->timer = 3;
    stage.OptionAt(stage.OptionThatIs(false)).B_Select();
    EXPECT_FALSE(ActivityGeneric::endOfActivity);
    stage.RunFrames(1);
    EXPECT_TRUE(ActivityGeneric::endOfActivity);
    EXPECT_EQ(stage.manager->timerDisplay->GetText(), "00:00") << "not a negative time";
    EXPECT_EQ(stage.messages.shown, (std::vector<std::string>{"wrong 5"}))
        << "judged once: the wrong routine holds the input when the countdown ends";
}

TEST(ActivityGenericV2Test, TheKeypadsKeysAreRefusedAndSkipsDoNothing)
{
    ChoiceStage stage;
    stage.Begin();
    const int skips = stage.status.currentSkipsLeft;
    // Takes the values from 0 to OK as an unbroken run of keys. SKIP must lie outside it, since it
    // is expected to log nothing.
    for (int key = 0; key <= static_cast<int>(KeypadInputs::OK); ++key) {
        stage.log.Clear();
        stage.manager->KeypadInput(static_cast<KeypadInputs>(key));
        EXPECT_EQ(stage.log.Count("La variante de opciones no tiene teclado: tecla ignorada"), 1)
            << key;
    }
    stage.log.Clear();
    stage.manager->KeypadInput(KeypadInputs::SKIP);
    EXPECT_TRUE(stage.log.Entries().empty());
    EXPECT_EQ(stage.status.currentSkipsLeft, skips);
    EXPECT_EQ(stage.activity->newExercises, 1);
    EXPECT_EQ(stage.activity->currentScore, 0);
    EXPECT_TRUE(stage.messages.shown.empty());
}

} // namespace
