/*
 * Plays whole timed runs and checks which exercises the activity keeps as missed, and with which
 * answer. An exercise enters the list when it is answered wrong, skipped, or still open without a
 * right answer as the time runs out; one answered right at the first try stays out. Each is kept
 * once with the last wrong or unfinished answer, and Newest(0) is the latest. The tests note the
 * posed exercise and its solution while it is on screen, because the activity overwrites both when
 * it moves on. Typed answers, multiple choice and equivalent fractions are covered in turn.
 */
#include "activity_stage.h"
#include "equivalent_fraction_stage.h"

#include "engine/seeded_random_source.h"
#include "exercises/missed_exercises.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Fraccion = std::array<int, 2>;

// A box left empty reads as 0, so 7/0 is a lone numerator and 0/0 means no answer was given.
Fraccion Answer(const MissedExercise& missed)
{
    return {missed.userAnswer.numerador, missed.userAnswer.denominador};
}

Fraccion Right(const MissedExercise& missed)
{
    return {missed.ejercicio.solution.numerador, missed.ejercicio.solution.denominador};
}

class TypedRunTest : public ::testing::Test {
protected:
    TypedRunTest() : seeded(3)
    {
        // Replaces the stage's random source before Begin, which already draws the first exercise.
        stage.randomScope.emplace(seeded);
        stage.Begin();
    }

    // Reads the activity's current result, so the value changes with each new exercise; a test
    // that needs it later has to keep a copy.
    Fraccion Expected() const { return {stage.activity->numResult, stage.activity->denResult}; }
    MissedExercise Posed() const
    {
        // The answer is left at its default because SameExercise looks only at the exercise: the
        // copy taken before answering still matches the entry that holds a wrong answer.
        return {ActivityKind::SUMA_Y_RESTA, stage.activity->PosedExercise(), Solution()};
    }
    const MissedExercises& Missed() const { return stage.activity->missed; }

    // Declared before the stage so that it is destroyed after it; the stage's random scope refers
    // to this source.
    engine::SeededRandomSource seeded;
    ActivityStage<ActivityOperacion> stage{ActivityKind::SUMA_Y_RESTA};
};

TEST_F(TypedRunTest, KeepsTheWrongSkippedAndUnsolvedExercisesWithTheLastAnswerGiven)
{
    // Right at the first try: not kept.
    stage.Answer(Expected()[0], Expected()[1]);
    // Long enough for the routine after a right answer to end and the next exercise to appear. A
    // wrong answer needs the longer wait used below, after which the same exercise is open again.
    stage.RunSeconds(1.1f);
    // Wrong twice, then right: kept once, with the later wrong answer.
    const MissedExercise retried = Posed();
    const Fraccion right = Expected();
    stage.Answer(right[0] + 1, right[1]);
    stage.RunSeconds(1.6f);
    // A different wrong answer from the first, so the entry shows which of the two was kept.
    stage.Answer(right[0] + 2, right[1]);
    stage.RunSeconds(1.6f);
    stage.Answer(right[0], right[1]);
    stage.RunSeconds(1.1f);
    // Skipped with only a numerator typed.
    const MissedExercise skipped = Posed();
    stage.numerator->Select();
    stage.TypeNumber(7);
    // Skipping poses the next exercise at once, so it can be noted without running any time.
    stage.Keys({KeypadInputs::SKIP});
    // Nothing typed when the time runs out.
    const MissedExercise open = Posed();
    stage.RunSeconds(60);

    ASSERT_TRUE(ActivityGeneric::endOfActivity);
    // Four exercises were posed and the first was solved straight away, which leaves three. The
    // retried one counts once despite its two wrong answers.
    ASSERT_EQ(Missed().Size(), 3u);
    EXPECT_TRUE(Missed().Newest(0).SameExercise(open));
    EXPECT_EQ(Answer(Missed().Newest(0)), (Fraccion{0, 0}));
    EXPECT_TRUE(Missed().Newest(1).SameExercise(skipped));
    EXPECT_EQ(Answer(Missed().Newest(1)), (Fraccion{7, 0}));
    EXPECT_TRUE(Missed().Newest(2).SameExercise(retried));
    EXPECT_EQ(Answer(Missed().Newest(2)), (Fraccion{right[0] + 2, right[1]}));
    EXPECT_EQ(Right(Missed().Newest(2)), right);
    EXPECT_NE(retried.ejercicio.signoOperacion, "¿?") << "the symbol tells + from -";
    // Watching changes nothing: two right answers, the second after a wrong one.
    EXPECT_EQ(stage.activity->currentScore, 20);
}

TEST_F(TypedRunTest, AnAnswerJudgedRightAsTheTimeRunsOutIsNotKeptAndAWrongOneIs)
{
    stage.Answer(Expected()[0], Expected()[1]);
    stage.RunSeconds(1.1f);
    // Typed but never confirmed with the check key: the end of the time has to judge what stands
    // in the boxes. Otherwise this exercise would be kept like an untouched one.
    stage.numerator->Select();
    stage.TypeNumber(Expected()[0]);
    stage.denominator->Select();
    stage.TypeNumber(Expected()[1]);
    stage.RunSeconds(60);
    EXPECT_TRUE(Missed().Empty());
}

TEST_F(TypedRunTest, AWrongAnswerLeftInTheBoxesAsTheTimeRunsOutIsKept)
{
    const Fraccion right = Expected();
    stage.numerator->Select();
    // One more in the numerator over the same denominator is sure to differ in value from the
    // right answer.
    stage.TypeNumber(right[0] + 1);
    stage.denominator->Select();
    stage.TypeNumber(right[1]);
    stage.RunSeconds(60);
    ASSERT_EQ(Missed().Size(), 1u);
    EXPECT_EQ(Answer(Missed().Newest(0)), (Fraccion{right[0] + 1, right[1]}));
}

TEST(MissedChoiceTest, KeepsTheOptionChosenWrongAndTheExerciseLeftWhenTheTimeRanOut)
{
    ActivityStage<ActivityOperacionV2> stage(ActivityKind::MULTIPLICA);
    stage.status.variant_selected = 1;
    engine::SeededRandomSource seeded(5);
    stage.randomScope.emplace(seeded);
    stage.Begin();
    const Ejercicio asked = stage.activity->PosedExercise();
    // The neighbour of the right option, wrapping round at the end: with four options, 3 leads to
    // 0.
    const int wrong = (stage.options->correctOption + 1) % stage.kOptions;
    FraccionModelo& chosen = *stage.options->options[static_cast<std::size_t>(wrong)]->fraction;
    // Copied as numbers, since the button's fraction is redrawn for the next exercise.
    const Fraccion chosenFraction{chosen.numValue, chosen.denValue};
    stage.options->SelectedOption(wrong);
    stage.RunSeconds(1.6f);
    // Multiple choice gives no second try, so after the wait a new exercise is on screen and stays
    // open until the time is up.
    const Ejercicio open = stage.activity->PosedExercise();
    stage.RunSeconds(90);

    const MissedExercises& missed = stage.activity->missed;
    ASSERT_EQ(missed.Size(), 2u);
    EXPECT_EQ(Answer(missed.Newest(1)), chosenFraction);
    EXPECT_EQ(missed.Newest(1).ejercicio.fraccionPropuesta1, asked.fraccionPropuesta1);
    EXPECT_EQ(missed.Newest(1).ejercicio.signoOperacion, "x");
    EXPECT_EQ(missed.Newest(0).ejercicio.fraccionPropuesta2, open.fraccionPropuesta2);
    EXPECT_EQ(Answer(missed.Newest(0)), (Fraccion{0, 0}));
}

// The kinds that keep less in their exercise record still tell the whole exercise.
TEST(MissedKindsTest, EquivalenceKeepsTheShownFractionWithItsDoubleAsTheRightAnswer)
{
    EquivalentFractionStage stage;
    engine::SeededRandomSource seeded(4);
    stage.randomScope.emplace(seeded);
    stage.Begin();
    const Fraccion shown{stage.shown->numValue, stage.shown->denValue};
    // Typing the shown fraction back has the right value but is still a miss; for 2/5 the kept
    // solution would be 4/10.
    stage.Answer(shown[0], shown[1]);

    // Read with no time run in between: the miss is recorded when the answer is judged, not when
    // the run ends.
    const MissedExercise& kept = stage.activity->missed.Newest(0);
    EXPECT_EQ(kept.ejercicio.fraccionPropuesta1, shown);
    EXPECT_EQ(Right(kept), (Fraccion{2 * shown[0], 2 * shown[1]}));
    EXPECT_EQ(Answer(kept), shown);
}

} // namespace
