/*
 * Plays the typed simplification activity with scripted random draws and checks the fraction it
 * poses, the answer it expects and its reaction to typed answers. The fixture empties the static
 * pair list and wires a real message panel; a test then queues its draws, begins the stage and
 * answers through keypad inputs. Draws must be queued before the call that takes them, in the
 * order multiplier, pair, floats. Separate table tests check the number helpers without a stage,
 * and a seeded loop measures how often the first pair opens a game.
 */
#include "activity_stage.h"

#include "activity_scene/activity_messages_controller.h"
#include "engine/random.h"
#include "engine/seeded_random_source.h"
#include "exercises/activity_simplifica.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tupla = ActivitySimplifica::Tupla;
using Factores = ActivitySimplifica::Factores;

// The stage's keys have no effect assigned, so every sound request writes this line.
constexpr const char* kSoundRequested = "AudioManager: effectSO is null";

// The list stores positions in multiplos, not the numbers themselves, so both sides are looked up
// before comparing: the entry {1, 2} stands for 3 and 4. The range is half open, which lets a
// caller compare just one stretch of the list.
std::vector<Tupla> PairValues(std::vector<Tupla>::const_iterator begin,
                              std::vector<Tupla>::const_iterator end)
{
    std::vector<Tupla> values;
    for (auto it = begin; it != end; ++it) {
        values.push_back({ActivitySimplifica::multiplos[static_cast<std::size_t>((*it)[0])],
                          ActivitySimplifica::multiplos[static_cast<std::size_t>((*it)[1])]});
    }
    return values;
}

// These are the ordered pairs of 2 to 7 that share no prime factor: of 30 pairs, the 8 made from 2
// and 4, 2 and 6, 3 and 6, and 4 and 6 are absent, which leaves 22. Positions matter because the
// tests script them: entry 0 is 2/3, entry 7 is 4/3 and entry 21 is 7/6.
const std::vector<Tupla> kPairsInOrder = {
    {2, 3}, {2, 5}, {2, 7}, {3, 2}, {3, 4}, {3, 5}, {3, 7}, {4, 3}, {4, 5}, {4, 7}, {5, 2},
    {5, 3}, {5, 4}, {5, 6}, {5, 7}, {6, 5}, {6, 7}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}};

// Every test starts from an empty shared pair list, so earlier activities (and their in-place
// swaps) do not leak in. The message panel has its two messages a typed answer can bring.
class ActivitySimplificaTest : public ::testing::Test {
protected:
    ActivitySimplificaTest()
    {
        // The stage is a member, so it is already built here, but its activity fills the list only
        // on Activate(). Clearing in between leaves exactly one set of 22 entries for the test.
        ActivitySimplifica::tuplasNoMultiplos.clear();
        engine::GameObject* object = stage.engine.ActiveScene().CreateObject("messages");
        messages = object->AddComponent<ActivityMessagesController>();
        messages->simplificaMas = object->AddChild("simplificaMas");
        messages->wrongMessageGO = object->AddChild("wrongMessage");
        messages->DeactivateAllMessages();
        // Takes the place of the recording panel the stage wired, so a test can look at which
        // message object is active.
        stage.activity->activityMessagesController = messages;
    }

    // Multiplier, the first pair kept, its order kept: 2/3 times the multiplier.
    void BeginWithTwoThirds(int multiplier)
    {
        // The second entry is drawn even when the first one is kept, so the queue needs a value
        // for it too.
        for (int value : {multiplier, 0, 1}) {
            stage.random.PushInt(value);
        }
        // 0.9 keeps the first entry and 0.1 keeps its order; 0.3 and 0.8 would make the opposite
        // choices.
        stage.random.PushFloat(0.9f);
        stage.random.PushFloat(0.1f);
        stage.Begin();
        // A leftover value would mean that the draws no longer follow the queued order. A failed
        // assertion leaves only this helper, so the calling test still runs on after it.
        ASSERT_TRUE(stage.random.Exhausted());
        ASSERT_EQ(stage.activity->numResult, 2);
        ASSERT_EQ(stage.activity->denResult, 3);
        // Drops what was logged while starting, so later counts cover only what the answer causes.
        stage.log.Clear();
    }

    // Compares the stored values and the label texts, since either could be updated without the
    // other.
    bool Shows(int num, int den) const
    {
        return stage.frac->numValue == num && stage.frac->denValue == den &&
               stage.frac->numerador->GetText() == std::to_string(num) &&
               stage.frac->denominador->GetText() == std::to_string(den);
    }

    ActivityStage<ActivitySimplifica> stage{ActivityKind::SIMPLIFICA};
    ActivityMessagesController* messages = nullptr;
};

// The slots count 11, 7, 5, 3 and 2 in that order, so 12 gives one 3 and two 2s. Larger primes are
// left out: 13 counts nothing and 26 counts only its 2. Zero must also return, with no counts.
TEST(ActivitySimplificaTablesTest, PrimeFactorsAreCountedLargestPrimeFirst)
{
    struct Case {
        int n;
        Factores counts;
    };
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0, 0}},  {2, {0, 0, 0, 0, 1, 0}},  {8, {0, 0, 0, 0, 3, 0}},
        {12, {0, 0, 0, 1, 2, 0}}, {10, {0, 0, 1, 0, 1, 0}}, {77, {1, 1, 0, 0, 0, 0}},
        {13, {0, 0, 0, 0, 0, 0}}, {26, {0, 0, 0, 0, 1, 0}}, {0, {0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(ActivitySimplifica::DescomponerEnPrimos(c.n), c.counts) << c.n;
    }
}

// A pair counts as common when one number is a multiple of the other or both contain a prime from
// the factor table. So 1 and 5 are common, and 13 and 26 too, but 26 and 39 are not: they share
// only 13, which the table lacks.
TEST(ActivitySimplificaTablesTest, CommonDivisorsIncludeEqualityAndMultiples)
{
    struct Case {
        int a;
        int b;
        bool common;
    };
    const Case cases[] = {{2, 3, false}, {3, 4, false},  {5, 6, false},   {7, 6, false},
                          {4, 4, true},  {2, 4, true},   {6, 3, true},    {4, 6, true},
                          {1, 5, true},  {13, 26, true}, {26, 39, false}, {22, 33, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ActivitySimplifica::TienenDivisorEnComun(c.a, c.b), c.common)
            << c.a << " and " << c.b;
    }
}

TEST_F(ActivitySimplificaTest, EveryCreationAppendsTheTwentyTwoPairsInOrder)
{
    ASSERT_TRUE(ActivitySimplifica::tuplasNoMultiplos.empty());
    stage.Activate();
    // A reference to the static list, so it also sees the entries that the second stage appends
    // below.
    const std::vector<Tupla>& list = ActivitySimplifica::tuplasNoMultiplos;
    ASSERT_EQ(list.size(), 22u);
    EXPECT_EQ(PairValues(list.begin(), list.end()), kPairsInOrder);

    ActivityStage<ActivitySimplifica> second(ActivityKind::SIMPLIFICA);
    second.Activate();
    ASSERT_EQ(list.size(), 44u);
    EXPECT_EQ(PairValues(list.begin() + 22, list.end()), kPairsInOrder);
}

TEST_F(ActivitySimplificaTest, TheFirstExerciseDrawsMultiplierThenPairThenOrder)
{
    // Multiplier 6, first entry 0, other entry 7. Then 0.3 takes the other entry and 0.8 exchanges
    // its two sides, so 4/3 becomes 3/4 and is shown as 18/24.
    for (int value : {6, 0, 7}) {
        stage.random.PushInt(value);
    }
    stage.random.PushFloat(0.3f);
    stage.random.PushFloat(0.8f);
    stage.Begin();

    const std::vector<engine::ScriptedRandomSource::Request>& requests = stage.random.Requests();
    ASSERT_EQ(requests.size(), 5u);
    // Multiplier 2 to 10, the first entry, another entry 1 to 21, which of the two, the order.
    EXPECT_EQ((std::array<int, 2>{requests[0].min, requests[0].maxExclusive}),
              (std::array<int, 2>{2, 11}));
    EXPECT_EQ((std::array<int, 2>{requests[1].min, requests[1].maxExclusive}),
              (std::array<int, 2>{0, 0}));
    EXPECT_EQ((std::array<int, 2>{requests[2].min, requests[2].maxExclusive}),
              (std::array<int, 2>{1, 22}));
    EXPECT_TRUE(requests[3].isFloat);
    EXPECT_TRUE(requests[4].isFloat);

    // Entry 7 is 4/3, exchanged in the list itself.
    EXPECT_TRUE(Shows(18, 24));
    EXPECT_EQ(stage.activity->numResult, 3);
    EXPECT_EQ(stage.activity->denResult, 4);
    EXPECT_EQ(stage.activity->GetEjercicio().solution.numerador, 3);
    EXPECT_EQ(stage.activity->GetEjercicio().solution.denominador, 4);
    EXPECT_EQ(ActivitySimplifica::tuplasNoMultiplos[7], (Tupla{1, 2}));
    // This is the size of the list, not the position 7 of the pair just posed.
    EXPECT_EQ(stage.activity->lastTuplaIndex, 22);
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
}

// The start takes five draws and the skip three more: multiplier, entry and order. Requests 5 to 7
// therefore belong to the second exercise, and entry 21 with multiplier 3 shows 21/18.
TEST_F(ActivitySimplificaTest, LaterExercisesDrawOnceOverTheWholeList)
{
    BeginWithTwoThirds(6);
    stage.random.PushInt(3);
    stage.random.PushInt(21);
    stage.random.PushFloat(0.2f);
    stage.Keys({KeypadInputs::SKIP});

    const std::vector<engine::ScriptedRandomSource::Request>& requests = stage.random.Requests();
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_EQ(requests[6].maxExclusive, 22) << "no second entry drawn";
    EXPECT_TRUE(requests[7].isFloat);
    EXPECT_TRUE(Shows(21, 18)) << "7/6 times 3";
}

TEST_F(ActivitySimplificaTest, OnlyTheIrreducibleFractionIsRightAndThenANewOneIsPosed)
{
    BeginWithTwoThirds(6);
    ASSERT_TRUE(Shows(12, 18));
    stage.Answer(2, 3);
    EXPECT_EQ(stage.activity->rightsCount, 1);
    EXPECT_EQ(stage.log.Count(kSoundRequested), 1);

    // The empty queue draws multiplier 2 and the first entry, unexchanged.
    stage.RunSeconds(1.0f);
    EXPECT_TRUE(Shows(4, 6));
    EXPECT_TRUE(stage.numerator->isEmpty);
    EXPECT_TRUE(stage.denominator->isEmpty);
    EXPECT_EQ(stage.manager->selectedNumber, stage.numerator);
}

struct TypedAnswer {
    int multiplier;
    int num;
    int den;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints a
// parameter, in place of the raw bytes of the struct.
void PrintTo(const TypedAnswer& answer, std::ostream* out)
{
    *out << answer.num << "/" << answer.den << " with multiplier " << answer.multiplier;
}

// Test names must be unique within the suite and hold only letters, digits and underscores, so the
// slash is spelled out: 6/9 with multiplier 6 becomes Times6Typed6Over9.
std::string Name(const ::testing::TestParamInfo<TypedAnswer>& info)
{
    return "Times" + std::to_string(info.param.multiplier) + "Typed" +
           std::to_string(info.param.num) + "Over" + std::to_string(info.param.den);
}

class SimplificaMasTest : public ActivitySimplificaTest,
                          public ::testing::WithParamInterface<TypedAnswer> {};

// Covers an answer of equal value that still has a factor to take out. It costs the combo and
// blocks input for a while, but makes no sound and leaves the same fraction to solve.
TEST_P(SimplificaMasTest, MarksBothBoxesBlocksInputSilentlyAndKeepsTheExercise)
{
    BeginWithTwoThirds(GetParam().multiplier);
    // Starts above zero so that the zero checked later proves a reset.
    stage.activity->comboCount = 2;
    stage.Answer(GetParam().num, GetParam().den);

    EXPECT_TRUE(stage.numerator->markedAsWrong);
    EXPECT_TRUE(stage.denominator->markedAsWrong);
    EXPECT_TRUE(messages->simplificaMas->ActiveSelf());
    EXPECT_FALSE(messages->wrongMessageGO->ActiveSelf());
    EXPECT_EQ(stage.activity->comboCount, 0);
    EXPECT_EQ(stage.log.Count(kSoundRequested), 0);
    EXPECT_TRUE(stage.inputBlocker->ActiveSelf());
    // With the two extra frames of RunSeconds this is about 1.43 seconds, and the next call brings
    // it to about 1.65. The block must end between those two points.
    stage.RunSeconds(1.4f);
    EXPECT_TRUE(stage.inputBlocker->ActiveSelf());
    stage.RunSeconds(0.2f);
    EXPECT_FALSE(stage.inputBlocker->ActiveSelf());

    const int multiplier = GetParam().multiplier;
    EXPECT_TRUE(Shows(2 * multiplier, 3 * multiplier));
    EXPECT_EQ(stage.activity->rightsCount, 0);
    // The five requests are those of the start, so nothing was drawn after the answer.
    EXPECT_EQ(stage.random.Requests().size(), 5u) << "no new exercise";
}

// Each answer is the shown fraction with one prime taken from both sides: 12/18 by 2 is 6/9, 12/18
// by 3 is 4/6, and 16/24 by 2 is 8/12.
INSTANTIATE_TEST_SUITE_P(OnePrimeOut, SimplificaMasTest,
                         ::testing::Values(TypedAnswer{6, 6, 9}, TypedAnswer{6, 4, 6},
                                           TypedAnswer{8, 8, 12}),
                         Name);

class WrongAnswerTest : public ActivitySimplificaTest,
                        public ::testing::WithParamInterface<TypedAnswer> {};

TEST_P(WrongAnswerTest, MarksBothBoxesWithTheWrongMessageAndSound)
{
    BeginWithTwoThirds(GetParam().multiplier);
    stage.Answer(GetParam().num, GetParam().den);

    EXPECT_TRUE(stage.numerator->markedAsWrong);
    EXPECT_TRUE(stage.denominator->markedAsWrong);
    EXPECT_TRUE(messages->wrongMessageGO->ActiveSelf());
    EXPECT_FALSE(messages->simplificaMas->ActiveSelf());
    EXPECT_EQ(stage.log.Count(kSoundRequested), 1);
    EXPECT_EQ(stage.activity->rightsCount, 0);
}

// The shown fraction itself, a value that is no division of it, a non-prime factor out, a
// right numerator over a wrong denominator, and each box divided by another of the
// multiplier's primes (12 by 3, 18 by 2).
INSTANTIATE_TEST_SUITE_P(Table, WrongAnswerTest,
                         ::testing::Values(TypedAnswer{6, 12, 18}, TypedAnswer{6, 1, 1},
                                           TypedAnswer{8, 4, 6}, TypedAnswer{6, 2, 9},
                                           TypedAnswer{6, 4, 9}),
                         Name);

// If the choice between the first and the other entry is even, the expected count is slightly
// above 200: entry 3 is 3/2, which also matches, and it is one of the 21 other entries. That adds
// about 400 / 2 / 21, or 9.5. The deviation is sqrt(400 * 0.5 * 0.5) = 10, so the accepted band
// runs from 150 to 250.
TEST(ActivitySimplificaStartTest, TheFirstExerciseIsTheFirstPairInAboutHalfOfTheStarts)
{
    constexpr int kStarts = 400;
    int firstPair = 0;
    for (int seed = 1; seed <= kStarts; ++seed) {
        // Without this each new stage would add 22 more entries, and the odds would differ from
        // one start to the next.
        ActivitySimplifica::tuplasNoMultiplos.clear();
        engine::SeededRandomSource seeded(static_cast<unsigned>(seed));
        ActivityStage<ActivitySimplifica> stage(ActivityKind::SIMPLIFICA);
        // Replaces the scripted source the stage installed. The seeded source is declared before
        // the stage, so it outlives the scope that refers to it.
        stage.randomScope.emplace(seeded);
        stage.Begin();
        const int p = stage.activity->numResult;
        const int q = stage.activity->denResult;
        if ((p == 2 && q == 3) || (p == 3 && q == 2)) {
            ++firstPair;
        }
    }
    // Five standard deviations either side of one half.
    EXPECT_NEAR(firstPair, kStarts / 2, 50);
}

// The list is emptied after Activate() has filled it and before Start() draws from it, the only
// gap in which the activity can meet an empty list.
TEST_F(ActivitySimplificaTest, AnEmptyPairListIsReportedAndPosesNothing)
{
    stage.Activate();
    ActivitySimplifica::tuplasNoMultiplos.clear();
    stage.Start();
    EXPECT_EQ(
        stage.log.Count("**ERROR EN SIMPLIFICA** El array de tuplas-no-multiplos no esta relleno"),
        1);
    EXPECT_EQ(stage.frac->numValue, 0);
    EXPECT_EQ(stage.activity->numResult, 0);
    EXPECT_FALSE(stage.activity->GetRandomNonMultipleCouple().has_value());
}

// An answer that only needs more simplifying still counts as missed. The record must hold the
// fraction as shown, 12/18, beside the reduced solution and what was typed.
TEST_F(ActivitySimplificaTest, ASimplifyMoreAnswerIsKeptAsMissedWithTheShownFraction)
{
    BeginWithTwoThirds(6);
    stage.Answer(6, 9);

    ASSERT_EQ(stage.activity->missed.Size(), 1u);
    const MissedExercise& kept = stage.activity->missed.Newest(0);
    EXPECT_EQ(kept.ejercicio.fraccionPropuesta1, (std::array<int32_t, 2>{12, 18}));
    EXPECT_EQ(kept.ejercicio.solution.numerador, 2);
    EXPECT_EQ(kept.ejercicio.solution.denominador, 3);
    EXPECT_EQ(kept.userAnswer.numerador, 6);
    EXPECT_EQ(kept.userAnswer.denominador, 9);
}

} // namespace
