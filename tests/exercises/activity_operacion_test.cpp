/*
 * Checks the activity that poses an operation between two fractions. Numbers are queued on the
 * stage's random source, Begin makes the activity draw them, show the fractions with a sign and
 * work out the result, and Answer or Keys then acts as the player. The scripts depend on the order
 * of the draws, because an added or moved draw shifts the numbers after it; the recorded requests
 * pin that order and the ranges.
 */
#include "activity_stage.h"

#include "engine/random.h"
#include "engine/scripted_random_source.h"
#include "engine/seeded_random_source.h"
#include "exercises/activity_operacion.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Request = engine::ScriptedRandomSource::Request;

// Reduces each request to {is float, min, exclusive max}, so a whole sequence can be compared with
// a literal table.
std::vector<std::array<int, 3>> Shapes(const std::vector<Request>& requests)
{
    std::vector<std::array<int, 3>> shapes;
    for (const Request& r : requests) {
        shapes.push_back({r.isFloat ? 1 : 0, r.min, r.maxExclusive});
    }
    return shapes;
}

// One exercise and the draws that lead to it. In PrimeSum, 0.9 asks for a sum and 0.9 for primes;
// the ints 1, 1 and 4 are the numerators and a common denominator that goes unused, and 0 and 1
// are places in the prime list. That gives 1/2 + 1/3 = (3 + 2)/6 = 5/6.
struct Operation {
    const char* name;
    ActivityKind kind;
    std::vector<float> floats;
    // Both numerators come before the denominators, so 2, 4, 3, 5 stands for 2/3 and 4/5. In the
    // multiple rows a base and a factor follow: MultipleSum draws 3 and 2 and shows 1/3 + 2/6.
    std::vector<int> ints;
    // First numerator, first denominator, second numerator, second denominator.
    std::array<int, 4> shown;
    const char* symbol;
    // The result before any reduction: 2/3 : 4/5 gives 10/12. When one denominator is a multiple
    // of the other, the larger one is kept, so 9/4 - 1/2 gives 7/4 and not 14/8.
    std::array<int, 2> expected;
    std::array<int, 2> equivalent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Operation.
void PrintTo(const Operation& op, std::ostream* out)
{
    *out << op.shown[0] << "/" << op.shown[1] << " " << op.symbol << " " << op.shown[2] << "/"
         << op.shown[3] << " = " << op.expected[0] << "/" << op.expected[1];
}

class OperationTest : public ::testing::TestWithParam<Operation> {};

TEST_P(OperationTest, PosesTheDrawnFractionsAndExpectsTheUnreducedResult)
{
    const Operation& op = GetParam();
    ActivityStage<ActivityOperacion> stage(op.kind);
    for (float value : op.floats) {
        stage.random.PushFloat(value);
    }
    for (int value : op.ints) {
        stage.random.PushInt(value);
    }
    stage.Begin();

    // Numbers left over mean that the activity drew less often than the row assumes, even if the
    // fractions happen to match.
    EXPECT_TRUE(stage.random.Exhausted());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<int, 4>{stage.frac1->numValue, stage.frac1->denValue,
                                  stage.frac2->numValue, stage.frac2->denValue}),
              op.shown);
    EXPECT_EQ(stage.frac1->numerador->GetText(), std::to_string(op.shown[0]));
    EXPECT_EQ(stage.frac2->denominador->GetText(), std::to_string(op.shown[3]));
    EXPECT_EQ(stage.signo->GetText(), op.symbol);
    EXPECT_EQ(stage.activity->numResult, op.expected[0]);
    EXPECT_EQ(stage.activity->denResult, op.expected[1]);

    const Ejercicio& ejercicio = stage.activity->GetEjercicio();
    EXPECT_EQ(ejercicio.fraccionPropuesta1, (std::array<int32_t, 2>{op.shown[0], op.shown[1]}));
    EXPECT_EQ(ejercicio.fraccionPropuesta2, (std::array<int32_t, 2>{op.shown[2], op.shown[3]}));
    EXPECT_EQ(ejercicio.solution.numerador, op.expected[0]);
    EXPECT_EQ(ejercicio.solution.denominador, op.expected[1]);

    stage.Answer(op.equivalent[0], op.equivalent[1]);
    EXPECT_EQ(stage.activity->rightsCount, 1) << "an equal fraction is accepted";
}

// Ranges: numerators 1 to 9, denominators 2 to 9. Floats: addition or subtraction, primes or
// multiples, which side is the multiple.
INSTANTIATE_TEST_SUITE_P(Table, OperationTest,
                         ::testing::Values(Operation{"PrimeSum",
                                                     ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                                     {0.9f, 0.9f},
                                                     {1, 1, 4, 0, 1},
                                                     {1, 2, 1, 3},
                                                     "+",
                                                     {5, 6},
                                                     {10, 12}},
                                           Operation{"PrimeDifference",
                                                     ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                                     {0.1f, 0.9f},
                                                     {5, 1, 4, 1, 0},
                                                     {5, 3, 1, 2},
                                                     "-",
                                                     {7, 6},
                                                     {7, 6}},
                                           Operation{"MultipleSum",
                                                     ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                                     {0.9f, 0.1f, 0.1f},
                                                     {1, 2, 3, 2},
                                                     {1, 3, 2, 6},
                                                     "+",
                                                     {4, 6},
                                                     {2, 3}},
                                           Operation{"MultipleOnTheFirst",
                                                     ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                                     {0.1f, 0.1f, 0.9f},
                                                     {9, 1, 2, 2},
                                                     {9, 4, 1, 2},
                                                     "-",
                                                     {7, 4},
                                                     {7, 4}},
                                           Operation{"MultipleOnTheSecond",
                                                     ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                                     {0.1f, 0.1f, 0.1f},
                                                     {5, 1, 2, 2},
                                                     {5, 2, 1, 4},
                                                     "-",
                                                     {9, 4},
                                                     {18, 8}},
                                           Operation{"SameDenominator",
                                                     ActivityKind::SUMA_Y_RESTA,
                                                     {0.1f},
                                                     {7, 2, 3},
                                                     {7, 3, 2, 3},
                                                     "-",
                                                     {5, 3},
                                                     {5, 3}},
                                           Operation{"Product",
                                                     ActivityKind::MULTIPLICA,
                                                     {},
                                                     {2, 4, 3, 5},
                                                     {2, 3, 4, 5},
                                                     "x",
                                                     {8, 15},
                                                     {8, 15}},
                                           Operation{"Quotient",
                                                     ActivityKind::DIVIDE,
                                                     {},
                                                     {2, 4, 3, 5},
                                                     {2, 3, 4, 5},
                                                     ":",
                                                     {10, 12},
                                                     {5, 6}}),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             // Row names become part of the test names, so they must be unique and
                             // hold only letters, digits and underscores.
                             return info.param.name;
                         });

TEST(ActivityOperacionTest, DrawsInTheOrderOfTheExercise)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM);
    // The first 0.9 makes it an addition, which is accepted at the first try; a subtraction could
    // be redrawn and add requests.
    for (float value : {0.9f, 0.1f, 0.1f}) {
        stage.random.PushFloat(value);
    }
    stage.Begin();
    // Addition or not; a, c and k; primes or not; the side; the factor 2 to 5.
    const std::vector<std::array<int, 3>> expected = {{1, 0, 0}, {0, 1, 10}, {0, 1, 10}, {0, 2, 10},
                                                      {1, 0, 0}, {1, 0, 0},  {0, 2, 6}};
    EXPECT_EQ(Shapes(stage.random.Requests()), expected);
}

TEST(ActivityOperacionTest, ASameDenominatorKindDrawsNoDenominatorShape)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::SUMA_Y_RESTA);
    stage.random.PushFloat(0.9f);
    stage.Begin();
    // One float for the sign and three ints. The choice between primes and multiples, the side and
    // the factor are not drawn when both fractions share a denominator.
    const std::vector<std::array<int, 3>> expected = {
        {1, 0, 0}, {0, 1, 10}, {0, 1, 10}, {0, 2, 10}};
    EXPECT_EQ(Shapes(stage.random.Requests()), expected);
    EXPECT_FALSE(stage.activity->differentDenom);
}

TEST(ActivityOperacionTest, TheSymbolIsSetWhenTheActivityIsCreated)
{
    struct Case {
        ActivityKind kind;
        const char* symbol;
    };
    for (const Case& c : {Case{ActivityKind::MULTIPLICA, "x"}, Case{ActivityKind::DIVIDE, ":"},
                          Case{ActivityKind::SUMA_Y_RESTA, "+"}}) {
        ActivityStage<ActivityOperacion> stage(c.kind);
        // Activate draws nothing, so the sign comes from the kind alone. SUMA_Y_RESTA starts with
        // + whichever operation is drawn later.
        stage.Activate();
        EXPECT_EQ(stage.signo->GetText(), c.symbol);
    }
}

TEST(ActivityOperacionTest, APrimeIsNeverHandedOutTwiceInARow)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM);
    stage.Activate();
    // The fixed seed gives the same sequence on every run, and the scope puts it in place of the
    // stage's scripted source.
    engine::SeededRandomSource seeded(99);
    engine::RandomScope scope(seeded);
    int previous = stage.activity->GetNumeroPrimo();
    for (int i = 0; i < 1000; ++i) {
        const int prime = stage.activity->GetNumeroPrimo();
        ASSERT_NE(prime, previous);
        previous = prime;
    }
}

TEST(ActivityOperacionTest, ARepeatedPrimeMovesOnByOneOrTwoPlaces)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM);
    // The index is static and outlives an activity, so a stale 2 is planted to show that
    // activating resets it. -1 matches no place, which leaves the first draw free.
    ActivityOperacion::indexLastPrimo = 2;
    stage.Activate();
    ASSERT_EQ(ActivityOperacion::indexLastPrimo, -1) << "a new activity forgets the last prime";
    // The first 3 gives 7. The second repeats it, so a step of 1 is drawn and (3 + 1) % 4 = 0
    // gives 2. The next 3 is no repeat and gives 7 again. The last 3 is one, and a step of 2 leads
    // to (3 + 2) % 4 = 1, which is 3.
    for (int value : {3, 3, 1, 3, 3, 2}) {
        stage.random.PushInt(value);
    }
    EXPECT_EQ(stage.activity->GetNumeroPrimo(), 7) << "the first can be the last of the four";
    EXPECT_EQ(stage.activity->GetNumeroPrimo(), 2) << "index 3 again moves one on, cyclically";
    EXPECT_EQ(stage.activity->GetNumeroPrimo(), 7);
    // Compared before the fourth call, hence four requests. The step range {1, 3} allows 1 or 2,
    // and among four places neither leads back to the same prime.
    const std::vector<std::array<int, 3>> expected = {{0, 0, 4}, {0, 0, 4}, {0, 1, 3}, {0, 0, 4}};
    EXPECT_EQ(Shapes(stage.random.Requests()), expected);
    EXPECT_EQ(stage.activity->GetNumeroPrimo(), 3) << "index 3 again moves two on, to index 1";
}

TEST(ActivityOperacionTest, ASubtractionIsRedrawnUntilTheFirstWholePartIsGreater)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::SUMA_Y_RESTA);
    // One float is enough, because the choice of subtraction holds for all the tries.
    stage.random.PushFloat(0.1f);
    // Three tries of two numerators and a denominator. The whole parts are 0 and 0 for 1/3 and
    // 2/3, 0 and 1 for 3/4 and 4/4, then 2 and 0 for 7/3 and 2/3, so the third try is kept.
    for (int value : {1, 2, 3, 3, 4, 4, 7, 2, 3}) {
        stage.random.PushInt(value);
    }
    stage.Begin();
    EXPECT_TRUE(stage.random.Exhausted()) << "1/3 - 2/3 and 3/4 - 4/4 were redrawn";
    EXPECT_EQ(stage.frac1->numValue, 7);
    EXPECT_EQ(stage.activity->numResult, 5);
    EXPECT_EQ(stage.activity->denResult, 3);
    EXPECT_FALSE(stage.activity->esSuma);
}

TEST(ActivityOperacionTest, ASubtractionThatCanNeverBeFoundBecomesAnAddition)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::SUMA_Y_RESTA);
    // With an exclusive maximum of 2 the numerator can only be 1, over 3 or 4. Both whole parts
    // are then 0 and no subtraction can pass.
    stage.ranges.maxNum = 2;
    stage.ranges.minDen = 3;
    stage.ranges.maxDen = 5;
    stage.random.PushFloat(0.1f);
    stage.Begin();

    // One float, then three ints for each of the 1000 tries: 3001 requests. None follows the last
    // try, so the addition uses its numbers.
    EXPECT_EQ(stage.random.Requests().size(), 1u + 3u * ActivityOperacion::kMaxRestaDraws);
    EXPECT_EQ(stage.log.Count("No se ha encontrado una resta valida en 1000 intentos: se "
                              "plantea una suma"),
              1);
    EXPECT_TRUE(stage.activity->esSuma);
    EXPECT_EQ(stage.signo->GetText(), "+");
    // The ints were not scripted and came out as the lowest of their ranges, 1 over 3.
    EXPECT_EQ(stage.activity->numResult, 2) << "1/3 + 1/3";
    EXPECT_EQ(stage.activity->denResult, 3);
}

TEST(ActivityOperacionTest, AnotherKindLogsAndLeavesQuestionMarks)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::SIMPLIFICA);
    stage.Begin();
    EXPECT_EQ(stage.log.Count(
                  "**ERROR** La actividad no es un tipo de operacion Suma/Resta/Divide/Multiplica"),
              1);
    EXPECT_EQ(stage.frac1->numerador->GetText(), "?");
    EXPECT_EQ(stage.frac2->denominador->GetText(), "?");
    EXPECT_TRUE(stage.random.Requests().empty());
}

TEST(ActivityOperacionTest, AWrongAnswerAlsoWritesALine)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::MULTIPLICA);
    for (int value : {2, 4, 3, 5}) {
        stage.random.PushInt(value);
    }
    stage.Begin();
    // The result is 8/15. The typed 8 matches its numerator, so only the 16 is marked.
    stage.Answer(8, 16);
    EXPECT_EQ(stage.log.Count("Respuesta incorrecta"), 1);
    EXPECT_TRUE(stage.denominator->markedAsWrong);
    EXPECT_FALSE(stage.numerator->markedAsWrong);
}

TEST(ActivityOperacionTest, ASkipPosesANewExercise)
{
    ActivityStage<ActivityOperacion> stage(ActivityKind::MULTIPLICA);
    // The first four numbers make 2/3 x 4/5 and the other four 6/8 x 7/9, so the result after the
    // skip is 42/72.
    for (int value : {2, 4, 3, 5, 6, 7, 8, 9}) {
        stage.random.PushInt(value);
    }
    stage.Begin();
    stage.Keys({KeypadInputs::SKIP});
    EXPECT_EQ(stage.activity->numResult, 42);
    EXPECT_EQ(stage.activity->denResult, 72);
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
}

} // namespace
