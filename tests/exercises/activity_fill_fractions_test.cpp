/*
 * Plays the activity through its keypad and its two boxes, then checks how a typed fraction is
 * judged, marked and cleared. Each test starts with 3/4 as the expected value and the numerator
 * box selected. An answer starts a feedback routine that holds the input, so the tests run the
 * clock past it before they press another key. Boxes marked wrong keep their digits, and pulse
 * once the routine is over, until a box is selected.
 */
#include "activity_stage.h"
#include "counting_activity.h"

#include "exercises/activity_fill_fractions.h"

#include <gtest/gtest.h>

namespace {

class ActivityFillFractionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.Begin();
        // Set after Begin, so that these values are the ones in force when an answer is judged.
        stage.activity->numResult = 3;
        stage.activity->denResult = 4;
        // Drops whatever starting the activity logged, so that counts in a test cover its own
        // steps only.
        stage.log.Clear();
    }

    ActivityStage<CountingActivity> stage;
};

TEST_F(ActivityFillFractionsTest, StartingSelectsTheNumeratorBox)
{
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
    EXPECT_TRUE(stage.numerator->isSelected);
    EXPECT_FALSE(stage.denominator->isSelected);
}

TEST_F(ActivityFillFractionsTest, AnswersAreJudgedByValueAndWrongPartsAreMarked)
{
    struct Case {
        int num;
        int den;
        bool right;
        bool numWrong;
        bool denWrong;
    };
    // The value decides first, and the parts are compared with 3 and 4 only after a miss. 6/8
    // shares neither part yet marks nothing; 3/5 keeps its 3 and marks the 5.
    const Case cases[] = {{3, 4, true, false, false},
                          {6, 8, true, false, false},
                          {3, 5, false, false, true},
                          {4, 4, false, true, false},
                          {4, 5, false, true, true}};
    for (const Case& c : cases) {
        // The count runs on through the cases, so each case looks at the difference it makes.
        const int rightsBefore = stage.activity->rightsCount;
        stage.Answer(c.num, c.den);
        EXPECT_EQ(stage.activity->rightsCount - rightsBefore, c.right ? 1 : 0)
            << c.num << "/" << c.den;
        EXPECT_EQ(stage.numerator->markedAsWrong, c.numWrong) << c.num << "/" << c.den;
        EXPECT_EQ(stage.denominator->markedAsWrong, c.denWrong) << c.num << "/" << c.den;
        if (!c.right) {
            EXPECT_EQ(stage.manager->selectedNumber, nullptr) << "no box selected after a miss";
        }
        // Lets the feedback finish; until then the keypad would not take the next case's digits.
        stage.RunSeconds(1.5f);
    }
}

// With three digits a box, two different fractions can lie closer together than any float
// tolerance: only equal values are right.
TEST_F(ActivityFillFractionsTest, ANearMissOfAnotherValueIsWrongAndEqualValuesAreRight)
{
    struct Case {
        int expectedNum;
        int expectedDen;
        int num;
        int den;
        bool right;
    };
    // Each wrong case misses by one in the cross products: for 8/15 and 359/673 they are 8 * 673 =
    // 5384 and 15 * 359 = 5385, a gap of about 0.0001 in value. For 360/675 both are 5400.
    const Case cases[] = {{3, 4, 22, 29, false},
                          {8, 15, 359, 673, false},
                          {8, 15, 360, 675, true},
                          {1, 3, 333, 999, true},
                          {1, 3, 333, 998, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.num) + "/" + std::to_string(c.den));
        stage.activity->numResult = c.expectedNum;
        stage.activity->denResult = c.expectedDen;
        const int rightsBefore = stage.activity->rightsCount;
        stage.Answer(c.num, c.den);
        EXPECT_EQ(stage.activity->rightsCount - rightsBefore, c.right ? 1 : 0);
        stage.RunSeconds(1.5f);
    }
}

TEST_F(ActivityFillFractionsTest, AnEmptyOrZeroBoxOnlyWarns)
{
    // Two warnings are expected: the first OK finds 3 over an empty box, the second finds 3 over
    // 0. Neither counts as an answer, so nothing is marked and no routine starts.
    stage.TypeNumber(3);
    stage.Keys({KeypadInputs::OK});
    stage.denominator->Select();
    stage.Keys({KeypadInputs::CERO, KeypadInputs::OK});

    EXPECT_EQ(stage.log.Count("ATENCION: La fraccion no esta rellena!"), 2);
    EXPECT_EQ(stage.activity->rightsCount, 0);
    EXPECT_EQ(stage.activity->comboCount, 0);
    EXPECT_FALSE(stage.numerator->markedAsWrong);
    EXPECT_FALSE(stage.denominator->markedAsWrong);
    EXPECT_TRUE(stage.keys->button1->interactable) << "no feedback routine ran";
}

TEST_F(ActivityFillFractionsTest, EraseEmptiesTheSelectedBoxOnly)
{
    // No Select is needed here, because the numerator box is selected from the start.
    stage.TypeNumber(12);
    stage.denominator->Select();
    stage.TypeNumber(7);
    stage.Keys({KeypadInputs::BORRAR});
    EXPECT_TRUE(stage.denominator->isEmpty);
    EXPECT_EQ(stage.numerator->value, 12);
}

TEST_F(ActivityFillFractionsTest, AMarkedBoxIsEmptiedOnReselectAndKeepsWhatIsTypedAfter)
{
    stage.Answer(3, 5);
    stage.RunSeconds(1.5f);
    ASSERT_TRUE(stage.denominator->markedAsWrong);

    // Selecting a marked box removes both its digits and its mark, which makes room for a new try.
    stage.denominator->Select();
    EXPECT_TRUE(stage.denominator->isEmpty);
    EXPECT_FALSE(stage.denominator->markedAsWrong);
    EXPECT_EQ(stage.numerator->value, 3) << "the right part stays";
    stage.TypeNumber(4);
    // Going to the other box and back shows that the emptying hangs on the mark: with the mark
    // gone, the 4 survives the second selection.
    stage.numerator->Select();
    stage.denominator->Select();
    EXPECT_EQ(stage.denominator->value, 4);

    stage.Keys({KeypadInputs::OK});
    EXPECT_EQ(stage.activity->rightsCount, 1);
}

TEST_F(ActivityFillFractionsTest, ASkipWithNoneLeftStillEmptiesAndReselectsTheBoxes)
{
    stage.status.currentSkipsLeft = 0;
    stage.Answer(3, 5);
    // The skip key works only after the feedback for the wrong answer has ended.
    stage.RunSeconds(1.5f);

    stage.Keys({KeypadInputs::SKIP});
    EXPECT_EQ(stage.activity->newExercises, 0) << "no new exercise";
    EXPECT_EQ(stage.status.currentSkipsLeft, 0);
    EXPECT_TRUE(stage.numerator->isEmpty);
    EXPECT_TRUE(stage.denominator->isEmpty);
    EXPECT_FALSE(stage.denominator->markedAsWrong);
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
}

TEST_F(ActivityFillFractionsTest, ARightAnswerLeadsToCleanBoxesWithTheNumeratorSelected)
{
    stage.Answer(6, 8);
    EXPECT_EQ(stage.numerator->value, 6) << "the answer stays on screen during its routine";
    stage.RunSeconds(1.0f);
    EXPECT_TRUE(stage.numerator->isEmpty);
    EXPECT_TRUE(stage.denominator->isEmpty);
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
    EXPECT_FALSE(stage.denominator->isSelected);
}

// The comparison is exact, so a pulse that ends must put back the very same resting colour, not
// one close to it.
bool SameColour(engine::Color a, engine::Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(ActivityFillFractionsTest, TheBoxesMarkedWrongPulseOnceTheWrongRoutineEndsUntilOneIsTapped)
{
    // Read before the answer, while nothing is marked or pulsing, to serve as the reference for
    // both colour checks.
    const engine::Color resting = stage.numerator->background->color;
    stage.Answer(3, 5);
    // 1.3 s still lies inside the wrong routine; the further 0.5 s goes past its end, where the
    // pulse begins.
    stage.RunSeconds(1.3f);
    EXPECT_FALSE(stage.denominator->IsPulsing()) << "not while the routine holds the input";
    stage.RunSeconds(0.5f);
    EXPECT_TRUE(stage.denominator->IsPulsing());
    EXPECT_FALSE(stage.numerator->IsPulsing()) << "the numerator was right";
    EXPECT_FALSE(SameColour(stage.denominator->background->color, resting));
    EXPECT_EQ(stage.manager->selectedNumber, nullptr) << "still no box selected";

    // The numerator carries no mark, so this also shows that selecting one box stops the pulse of
    // the other.
    stage.numerator->Select();
    EXPECT_FALSE(stage.denominator->IsPulsing()) << "a tap on either box found the way on";
    EXPECT_TRUE(SameColour(stage.denominator->background->color, resting));
}

TEST_F(ActivityFillFractionsTest, ADigitWithNoBoxSelectedPulsesTheBoxesMarkedWrongAgain)
{
    // Both parts differ from 3/4, so both boxes are marked and both should pulse.
    stage.Answer(4, 5);
    stage.RunSeconds(1.6f);
    ASSERT_TRUE(stage.numerator->IsPulsing());
    // Deselecting stops the pulse but leaves the marks, which the digit below needs to start it
    // again.
    stage.manager->DeselectAllEditableNumbers();
    ASSERT_FALSE(stage.numerator->IsPulsing());

    stage.Keys({KeypadInputs::SIETE});
    EXPECT_TRUE(stage.numerator->IsPulsing());
    EXPECT_TRUE(stage.denominator->IsPulsing());
    EXPECT_EQ(stage.numerator->value, 4) << "the digit went nowhere";
    EXPECT_EQ(stage.denominator->value, 5);
}

} // namespace
