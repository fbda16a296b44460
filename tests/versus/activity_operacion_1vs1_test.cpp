#include "activity_scene/actividad_scene.h"
#include "engine/audio_clip.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scripted_random_source.h"
#include "engine/seeded_random_source.h"
#include "exercises/game_tuning.h"
#include "exercises/tuning_loader.h"
#include "versus/activity_operacion_1vs1.h"
#include "versus/activity_representa_1vs1.h"
#include "versus/match_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The match as the generators see it: the authored tuning, and nothing else.
class AuthoredMatch : public MatchController {
public:
    AuthoredMatch()
    {
        TuningLoadResult loaded = LoadGameTuning(
            FS_SOURCE_ASSETS, [this](const std::string&) { return &clip; },
            ActividadScene::kBarDivisions);
        EXPECT_TRUE(loaded.tuning) << loaded.error;
        tuning = std::move(loaded.tuning);
        SetInstance(this);
    }
    ~AuthoredMatch() { SetInstance(nullptr); }

    const GameSettingsSO& GameSettings() const override { return tuning->gameSettings; }
    const AudioEffectSO* RightFractionSound() const override { return nullptr; }
    const AudioEffectSO* WrongFractionSound() const override { return nullptr; }
    void GetMeANewActivity(Player&, bool) override {}

    engine::AudioClip clip;
    std::unique_ptr<GameTuning> tuning;
};

struct Value {
    std::int64_t num;
    std::int64_t den;
    friend bool operator==(Value a, Value b) { return a.num * b.den == b.num * a.den; }
    friend bool operator<(Value a, Value b) { return a.num * b.den < b.num * a.den; }
};

Value Of(const std::array<int32_t, 2>& fraction)
{
    return {fraction[0], fraction[1]};
}

// What the shown operation is worth, worked out from the two fractions on screen.
Value Worth(const Ejercicio& e, const GameSettingsSO& settings)
{
    const Value a = Of(e.fraccionPropuesta1);
    const Value b = Of(e.fraccionPropuesta2);
    if (e.signoOperacion == settings.sumaSign) {
        return {a.num * b.den + b.num * a.den, a.den * b.den};
    }
    if (e.signoOperacion == settings.restaSign) {
        return {a.num * b.den - b.num * a.den, a.den * b.den};
    }
    if (e.signoOperacion == settings.multSign) {
        return {a.num * b.num, a.den * b.den};
    }
    return {a.num * b.den, a.den * b.num};
}

struct KindCase {
    ActivityKind kind;
    bool distDenom;
};

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.kind);
}

class OperationSeriesTest : public ::testing::TestWithParam<KindCase> {
protected:
    engine::LogCapture log;
    AuthoredMatch match;
    engine::SeededRandomSource random{2024};
    engine::RandomScope scope{random};
};

// Thousands of exercises of each kind: the expected answer is what the shown operation is
// worth, a positive fraction a child can type, and a subtraction always shows the larger
// fraction first.
TEST_P(OperationSeriesTest, EveryExerciseExpectsWhatItsOperationIsWorth)
{
    const KindCase c = GetParam();
    const GameSettingsSO& settings = match.GameSettings();
    for (int i = 0; i < 4000; ++i) {
        const std::optional<Ejercicio> e =
            ActivityOperacion1vs1::GetEjercicioOperacion(c.kind, c.distDenom);
        ASSERT_TRUE(e.has_value());
        const Value expected{e->solution.numerador, e->solution.denominador};
        ASSERT_EQ(expected, Worth(*e, settings))
            << e->fraccionPropuesta1[0] << "/" << e->fraccionPropuesta1[1] << " "
            << e->signoOperacion << " " << e->fraccionPropuesta2[0] << "/"
            << e->fraccionPropuesta2[1] << " = " << expected.num << "/" << expected.den;
        ASSERT_GE(expected.num, 1);
        ASSERT_LE(expected.num, 999);
        ASSERT_LE(expected.den, 999);
        ASSERT_GE(e->fraccionPropuesta2[0], 1);
        const bool sameDenominator = e->fraccionPropuesta1[1] == e->fraccionPropuesta2[1];
        if (c.kind == ActivityKind::SUMA_Y_RESTA) {
            EXPECT_TRUE(sameDenominator);
            EXPECT_NE(e->fraccionPropuesta1[0], e->fraccionPropuesta2[0]);
        }
        if (c.kind == ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM) {
            EXPECT_FALSE(sameDenominator);
        }
        if (c.kind == ActivityKind::MULTIPLICA || c.kind == ActivityKind::DIVIDE) {
            EXPECT_NE(e->fraccionPropuesta1[0], e->fraccionPropuesta2[0]);
            EXPECT_NE(e->fraccionPropuesta1[1], e->fraccionPropuesta2[1]);
        }
    }
    EXPECT_EQ(log.Count("NUMERADOR ES MENOR O IGUAL A 0"), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OperationSeriesTest,
                         ::testing::Values(KindCase{ActivityKind::SUMA_Y_RESTA, false},
                                           KindCase{ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                                    true},
                                           KindCase{ActivityKind::MULTIPLICA, false},
                                           KindCase{ActivityKind::DIVIDE, false}));

struct Scripted {
    const char* name;
    std::vector<float> floats;
    std::vector<int> ints;
    std::array<int, 4> shown;
    std::array<int, 2> expected;
};

void PrintTo(const Scripted& s, std::ostream* out)
{
    *out << s.name;
}

class ScriptedSubtractionTest : public ::testing::TestWithParam<Scripted> {
protected:
    engine::LogCapture log;
    AuthoredMatch match;
    engine::ScriptedRandomSource random;
    engine::RandomScope scope{random};
};

// Different-denominator subtractions, the draws given: the operation (below one half is a
// subtraction), x, y, primes or a multiple, then the prime indexes (the last one handed out was 7)
// or the side multiplied, the prime and the factor. Two fractions of equal value would leave 0
// to find: the first one grows instead, so it stays the larger.
TEST_P(ScriptedSubtractionTest, ShowsTheLargerFractionFirstAndExpectsTheDifference)
{
    const Scripted& s = GetParam();
    ActivityOperacion1vs1::indexLastPrimo = 3;
    for (float value : s.floats) {
        random.PushFloat(value);
    }
    for (int value : s.ints) {
        random.PushInt(value);
    }
    const std::optional<Ejercicio> e = ActivityOperacion1vs1::GetEjercicioOperacion(
        ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, true);
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ((std::array<int, 4>{e->fraccionPropuesta1[0], e->fraccionPropuesta1[1],
                                  e->fraccionPropuesta2[0], e->fraccionPropuesta2[1]}),
              s.shown);
    EXPECT_EQ((std::array<int, 2>{e->solution.numerador, e->solution.denominador}), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedSubtractionTest,
    ::testing::Values(
        // 1/2 against 1/3: already in order.
        Scripted{"two primes", {0.2f, 0.9f}, {1, 1, 0, 1}, {1, 2, 1, 3}, {1, 6}},
        // 4/2 = 6/3: x is drawn again above 4 (a draw from above the prime could give 4 again, or
        // the smaller 3/2; the source's 4 is taken up to 5).
        Scripted{"two primes of equal value", {0.2f, 0.9f}, {4, 6, 0, 1, 4}, {5, 2, 6, 3}, {3, 6}},
        // 1/3 against 7/6, the second denominator multiplied: swapped.
        Scripted{"a multiple shown first", {0.2f, 0.2f, 0.2f}, {1, 7, 1, 2}, {7, 6, 1, 3}, {5, 6}},
        // 4/4 = 2/2, the first denominator multiplied: x becomes 9 (4 x 3 within 9), then y is
        // one of those keeping 9/4 the larger.
        Scripted{"a multiple of equal value, first multiplied",
                 {0.2f, 0.2f, 0.9f},
                 {4, 2, 0, 2, 4},
                 {9, 4, 4, 2},
                 {1, 4}},
        // 1/2 = 4/8, the second multiplied: x becomes 5 (1 x 5), then y is drawn below 5 x 4.
        Scripted{"a multiple of equal value, second multiplied",
                 {0.2f, 0.2f, 0.2f},
                 {1, 4, 0, 4, 4},
                 {5, 2, 4, 8},
                 {16, 8}}));

TEST(GeneratorDrawTest, NoTwoPrimesInARowAreTheSameAndTheFirstOfARunIsNeverTwo)
{
    engine::SeededRandomSource random(5);
    engine::RandomScope scope(random);
    ActivityOperacion1vs1::indexLastPrimo = 0;
    EXPECT_NE(ActivityOperacion1vs1::GetNumeroPrimoNonRepeat(), 2);
    int previous = 0;
    for (int i = 0; i < 1000; ++i) {
        const int prime = ActivityOperacion1vs1::GetNumeroPrimoNonRepeat();
        EXPECT_NE(prime, previous);
        previous = prime;
    }
}

// From 1 to below 10 without 4: half the draws in 1-3, half in 5-9; 4 and 10 never.
TEST(GeneratorDrawTest, ANonRepeatingDrawLeavesTheUpperEndOfEachGapOut)
{
    engine::SeededRandomSource random(9);
    engine::RandomScope scope(random);
    int low = 0;
    for (int i = 0; i < 4000; ++i) {
        const int value = ActivityOperacion1vs1::GetRandomNonRepeat(1, {4}, 10);
        ASSERT_TRUE((value >= 1 && value <= 3) || (value >= 5 && value <= 9)) << value;
        low += value <= 3 ? 1 : 0;
    }
    EXPECT_NEAR(low, 2000, 150);
}

TEST(GeneratorDrawTest, ABarHasMinDenToBelowMaxDenPartsAndNeverMoreFilledThanParts)
{
    engine::LogCapture log;
    AuthoredMatch match;
    engine::SeededRandomSource random(3);
    engine::RandomScope scope(random);
    const ActivitySettings& ranges = match.GameSettings().representActivitySettings;
    for (int i = 0; i < 2000; ++i) {
        const Ejercicio e = ActivityRepresenta1vs1::GetEjercicioRepresenta();
        const int num = e.fraccionPropuesta1[0];
        const int den = e.fraccionPropuesta1[1];
        ASSERT_GE(den, ranges.minDen);
        ASSERT_LT(den, ranges.maxDen);
        ASSERT_GE(num, ranges.minNum);
        ASSERT_LE(num, den);
        EXPECT_EQ(e.solution.numerador, num);
        EXPECT_EQ(e.solution.denominador, den);
    }
}

TEST(GeneratorDrawTest, AKindWithoutAnOperationMakesNoExercise)
{
    engine::LogCapture log;
    AuthoredMatch match;
    EXPECT_FALSE(
        ActivityOperacion1vs1::GetEjercicioOperacion(ActivityKind::SIMPLIFICA, false).has_value());
    EXPECT_EQ(log.Count("No hay ninguna operacion especificada con el nombreSIMPLIFICA"), 1);
}

} // namespace
