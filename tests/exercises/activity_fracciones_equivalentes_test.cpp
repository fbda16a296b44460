/*
 * Checks the activity that shows a fraction and asks for a different one of equal value. The stage
 * draws from a scripted random source, so the numbers must be queued before Begin, the numerator
 * ahead of the denominator. Each new exercise, after a right answer or a skip, takes the next two
 * numbers from the queue.
 */
#include "equivalent_fraction_stage.h"

#include "engine/scripted_random_source.h"
#include "exercises/activity_fracciones_equivalentes.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace {

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct Answer {
    const char* name;
    std::array<int, 2> shown;
    std::array<int, 2> typed;
    bool right;
    bool numeratorMarked;
    bool denominatorMarked;
};

// GoogleTest finds this through the namespace of Answer and uses it in failure messages, for
// example "4/6 typed for 2/3".
void PrintTo(const Answer& a, std::ostream* out)
{
    *out << a.typed[0] << "/" << a.typed[1] << " typed for " << a.shown[0] << "/" << a.shown[1];
}

class EquivalentAnswerTest : public ::testing::TestWithParam<Answer> {};

TEST_P(EquivalentAnswerTest, AcceptsOnlyAnotherFractionOfTheSameValue)
{
    const Answer& a = GetParam();
    EquivalentFractionStage stage;
    // Wide enough for a fraction whose near misses lie closer than a float tolerance.
    stage.ranges.maxNum = 20;
    stage.ranges.maxDen = 20;
    stage.random.PushInt(a.shown[0]);
    stage.random.PushInt(a.shown[1]);
    stage.Begin();
    // Stops here if the queued numbers did not become the shown fraction, since the verdicts below
    // would then mean nothing.
    ASSERT_EQ(stage.shown->numValue, a.shown[0]);
    ASSERT_EQ(stage.shown->denValue, a.shown[1]);

    stage.Answer(a.typed[0], a.typed[1]);

    EXPECT_EQ(stage.activity->rightsCount, a.right ? 1 : 0);
    EXPECT_EQ(stage.log.Count("Respuesta incorrecta"), a.right ? 0 : 1);
    EXPECT_EQ(stage.numerator->markedAsWrong, a.numeratorMarked);
    EXPECT_EQ(stage.denominator->markedAsWrong, a.denominatorMarked);
}

// Equal value is not enough: 2/3 typed for 2/3 is refused and marks both boxes. For other misses
// only the parts that differ are marked, so 2/5 marks the 5 alone. 359/673 shares no part with
// 8/15 and marks both, though the cross products, 5385 and 5384, are one apart.
INSTANTIATE_TEST_SUITE_P(
    Table, EquivalentAnswerTest,
    ::testing::Values(Answer{"Doubled", {2, 3}, {4, 6}, true, false, false},
                      Answer{"Tripled", {2, 3}, {6, 9}, true, false, false},
                      Answer{"TenTimes", {2, 3}, {20, 30}, true, false, false},
                      Answer{"CopyMarksBoth", {2, 3}, {2, 3}, false, true, true},
                      Answer{"OtherDenominator", {2, 3}, {2, 5}, false, false, true},
                      Answer{"OtherNumerator", {2, 3}, {1, 3}, false, true, false},
                      Answer{"Reduced", {4, 6}, {2, 3}, true, false, false},
                      Answer{"WholeTwo", {6, 3}, {2, 1}, true, false, false},
                      Answer{"WholeOne", {5, 5}, {1, 1}, true, false, false},
                      Answer{"NearMissInValue", {8, 15}, {359, 673}, false, true, true}),
    [](const ::testing::TestParamInfo<Answer>& info) { return info.param.name; });

TEST(ActivityFraccionesEquivalentesTest, DrawsTheShownFractionFromTheFirstVariantRanges)
{
    EquivalentFractionStage stage;
    // The ranges of the two variants differ at every bound, so a draw from the wrong variant would
    // show in the recorded requests.
    stage.ranges = {.gameTimeV1 = 60,
                    .minNum = 3,
                    .maxNum = 7,
                    .minDen = 4,
                    .maxDen = 8,
                    .gameTimeV2 = 90,
                    .minNumV2 = 1,
                    .maxNumV2 = 2,
                    .minDenV2 = 20,
                    .maxDenV2 = 30};
    stage.random.PushInt(5);
    stage.random.PushInt(8);
    stage.Begin();

    EXPECT_EQ((std::array<int, 4>{stage.shown->minNum, stage.shown->maxNum, stage.shown->minDen,
                                  stage.shown->maxDen}),
              (std::array<int, 4>{3, 7, 4, 8}));
    const auto& requests = stage.random.Requests();
    ASSERT_EQ(requests.size(), 2u) << "the numerator, then the denominator";
    EXPECT_EQ(requests[0].min, 3);
    // The ranges include their maximum while a request excludes its upper bound, so 7 is asked for
    // as 8, and the denominator's 8 as 9.
    EXPECT_EQ(requests[0].maxExclusive, 8);
    EXPECT_EQ(requests[1].min, 4);
    EXPECT_EQ(requests[1].maxExclusive, 9);

    EXPECT_EQ(stage.shown->numerador->GetText(), "5");
    EXPECT_EQ(stage.shown->denominador->GetText(), "8");
    EXPECT_EQ(stage.activity->numResult, 5);
    EXPECT_EQ(stage.activity->denResult, 8);
    // The stored solution is the shown fraction itself: answers are judged against its value, even
    // though typing it unchanged is refused.
    EXPECT_EQ(stage.activity->GetEjercicio().solution.numerador, 5);
    EXPECT_EQ(stage.activity->GetEjercicio().solution.denominador, 8);
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
}

TEST(ActivityFraccionesEquivalentesTest, ARightAnswerAndASkipEachShowANewFraction)
{
    EquivalentFractionStage stage;
    // Three exercises of two draws each: 2/3 at the start, 3/4 after the right answer and 5/6
    // after the skip.
    for (int value : {2, 3, 3, 4, 5, 6}) {
        stage.random.PushInt(value);
    }
    stage.Begin();
    stage.Answer(4, 6);
    // The new fraction comes with the end of the feedback routine, whereas the skip below shows
    // its fraction at once.
    stage.RunSeconds(1.5f);
    EXPECT_EQ(stage.shown->numValue, 3);
    EXPECT_EQ(stage.activity->denResult, 4);
    EXPECT_FALSE(stage.numerator->markedAsWrong);

    stage.Keys({KeypadInputs::SKIP});
    EXPECT_EQ(stage.shown->numValue, 5);
    EXPECT_EQ(stage.activity->denResult, 6);
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
}

} // namespace
