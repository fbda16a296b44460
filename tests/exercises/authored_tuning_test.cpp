// Draws many exercises from the tuning the game ships with and checks that a child can type
// every expected answer on the keypad. The loader only bounds the results from above by
// reasoning; this runs the real generators.
#include "activity_kind_printer.h"
#include "activity_stage.h"
#include "equivalent_fraction_stage.h"

#include "activity_scene/actividad_scene.h"
#include "engine/audio_clip.h"
#include "engine/random.h"
#include "engine/seeded_random_source.h"
#include "exercises/activity_kind.h"
#include "exercises/activity_kind_names.h"
#include "exercises/activity_operacion.h"
#include "exercises/activity_representa.h"
#include "exercises/activity_simplifica.h"
#include "exercises/bar_divisions_manager.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_tuning.h"
#include "exercises/tuning_limits.h"
#include "exercises/tuning_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <utility>

namespace {

// The bar the scene builds, so a smaller bar fails here and not only when the game starts.
constexpr int32_t kBarDivisions = ActividadScene::kBarDivisions;
// The seed is fixed, so a failure comes back at the same draw number, and that number in a message
// is enough to find it again.
constexpr int kDraws = 100000;
constexpr std::uint32_t kSeed = 20240611;

// Zero and negative numbers are refused along with those above the limit, so a result of 0 counts
// as an answer that can't be given.
bool FitsAnswerBox(int value)
{
    return value >= 1 && value <= kAnswerBoxMax;
}

class AuthoredTuningTest : public ::testing::Test {
protected:
    // GoogleTest calls this once for each suite built on the fixture, so the assets are loaded
    // once and not for every test. The callback gives the same clip for any name, so no sound has
    // to be read.
    static void SetUpTestSuite()
    {
        TuningLoadResult result = LoadGameTuning(
            FS_SOURCE_ASSETS, [](const std::string&) { return &clip; }, kBarDivisions);
        loadError = result.error;
        tuning = std::move(result.tuning);
    }

    static void TearDownTestSuite() { tuning.reset(); }

    // A fatal failure here makes GoogleTest skip the test body, so the tests can use the tuning
    // without checking for null.
    void SetUp() override { ASSERT_NE(tuning, nullptr) << loadError; }

    // The stage plays the kind with the authored records, as the activity scene would.
    template <class Stage> static void UseAuthoredSettings(Stage& stage, ActivityKind kind)
    {
        stage.settings = tuning->gameSettings;
        stage.ranges = *tuning->gameSettings.SettingsFor(kind);
    }

    // Draws kDraws exercises from the seeded source and hands each expected answer to `check`,
    // stopping at the first draw that fails an assertion.
    template <class Stage, class Check> static void EveryDraw(Stage& stage, Check check)
    {
        // Takes over from the stage's scripted source, which would otherwise feed every draw,
        // until this function returns.
        engine::SeededRandomSource seeded(kSeed);
        engine::RandomScope scope(seeded);
        stage.Begin();
        // An ASSERT inside `check` leaves only the lambda, so the loop has to ask for a fatal
        // failure itself; without that one bad range could report up to 100000 failures. The
        // exercise posed by Begin() is replaced before the first check.
        for (int draw = 0; draw < kDraws && !HasFatalFailure(); ++draw) {
            stage.activity->SetNewActivity();
            check(draw, stage.activity->numResult, stage.activity->denResult);
        }
    }

    // The loaded tuning can refer to this clip, so the clip is static as well and outlives it.
    static inline engine::AudioClip clip;
    static inline std::unique_ptr<GameTuning> tuning;
    static inline std::string loadError;
};

class AuthoredOperationTest : public AuthoredTuningTest,
                              public ::testing::WithParamInterface<ActivityKind> {};

// The expected result is what the child types, so it is the result that must fit, not the
// operands.
TEST_P(AuthoredOperationTest, EveryExpectedResultFitsTheAnswerBoxes)
{
    const ActivityKind kind = GetParam();
    ActivityStage<ActivityOperacion> stage(kind);
    UseAuthoredSettings(stage, kind);
    EveryDraw(stage, [&](int draw, int num, int den) {
        ASSERT_TRUE(FitsAnswerBox(num) && FitsAnswerBox(den))
            << num << "/" << den << " at draw " << draw;
    });
    // The log has been open since the stage was built, so a complaint from any of the draws fails
    // the test, even if the result it left would fit.
    EXPECT_TRUE(stage.log.Entries().empty()) << "e.g. a subtraction that could not be found";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AuthoredOperationTest,
                         ::testing::Values(ActivityKind::SUMA_Y_RESTA,
                                           ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                           ActivityKind::MULTIPLICA, ActivityKind::DIVIDE),
                         [](const ::testing::TestParamInfo<ActivityKind>& info) {
                             // The kind's name becomes part of the test name, so it must be unique
                             // here and hold only letters, digits and underscores.
                             return std::string(ActivityKindName(info.param));
                         });

// Here the activity's result is the shown fraction, and the child must find another of the same
// value. One that fits is enough, so the test tries the easiest candidate.
TEST_F(AuthoredTuningTest, EveryShownFractionHasAnotherOfEqualValueThatFits)
{
    EquivalentFractionStage stage;
    UseAuthoredSettings(stage, ActivityKind::FRACCIONES_EQUIVALENTES);
    EveryDraw(stage, [&](int draw, int num, int den) {
        // Checked before the division below: with both numbers at least 1 the common divisor is at
        // least 1 too, while two zeros would give 0.
        ASSERT_GE(num, 1) << "at draw " << draw;
        ASSERT_GE(den, 1) << "at draw " << draw;
        // The reduced fraction when it differs from the shown one, else the double.
        const int common = std::gcd(num, den);
        // For 6/8 the common divisor is 2, so the factor is 1 and the other fraction is 3/4. For
        // 3/4 it is 1, so the factor is 2 and the other is 6/8. Both divisions are exact.
        const int factor = common > 1 ? 1 : 2;
        const int otherNum = num * factor / common;
        const int otherDen = den * factor / common;
        ASSERT_TRUE(FitsAnswerBox(otherNum) && FitsAnswerBox(otherDen))
            << num << "/" << den << " needs " << otherNum << "/" << otherDen << " at draw " << draw;
    });
    EXPECT_TRUE(stage.log.Entries().empty());
}

TEST_F(AuthoredTuningTest, EverySimplificationHasAReducedAnswerThatFits)
{
    ActivityStage<ActivitySimplifica> stage(ActivityKind::SIMPLIFICA);
    UseAuthoredSettings(stage, ActivityKind::SIMPLIFICA);
    EveryDraw(stage, [&](int draw, int num, int den) {
        ASSERT_TRUE(FitsAnswerBox(num) && FitsAnswerBox(den))
            << num << "/" << den << " at draw " << draw;
        ASSERT_EQ(std::gcd(num, den), 1) << num << "/" << den << " is not the reduced answer";
        // Ties the shown fraction to the answer: with 2/3 and multiplier 6 the screen must read
        // 12/18. A mismatch would ask for a value other than the one on screen.
        const int multiplier = stage.activity->lastMultiplier;
        ASSERT_EQ(stage.frac->numValue, num * multiplier) << "at draw " << draw;
        ASSERT_EQ(stage.frac->denValue, den * multiplier) << "at draw " << draw;
    });
    EXPECT_TRUE(stage.log.Entries().empty());
}

TEST_F(AuthoredTuningTest, EveryRepresentationFitsTheBarAndTheAnswerBoxes)
{
    ActivityStage<ActivityRepresenta> stage(ActivityKind::REPRESENTA);
    UseAuthoredSettings(stage, ActivityKind::REPRESENTA);
    // The stage adds a bar only for the multiple-choice version, so the typed one gets its bar
    // here, before EveryDraw() starts the activity.
    engine::GameObject* object = stage.activity->Owner().AddChild("fractionBar");
    auto* bar = object->AddComponent<BarDivisionsManager>();
    for (int i = 0; i < kBarDivisions; ++i) {
        engine::GameObject* division = object->AddChild("division");
        division->AddChild("fill");
        bar->children.push_back(division);
    }
    stage.activity->fractionBar = bar;
    EveryDraw(stage, [&](int draw, int num, int den) {
        // A failed draw leaves -1. The box check below would catch it too, but these two say which
        // part could not be drawn.
        ASSERT_NE(num, -1) << "no numerator could be drawn at draw " << draw;
        ASSERT_NE(den, -1) << "no denominator could be drawn at draw " << draw;
        ASSERT_TRUE(FitsAnswerBox(num) && FitsAnswerBox(den))
            << num << "/" << den << " at draw " << draw;
        // Together these keep num <= den <= the bar's divisions, so the bar can show every part
        // and fill the right number of them.
        ASSERT_LE(den, kBarDivisions) << "at draw " << draw;
        ASSERT_LE(num, den) << "more filled parts than divisions at draw " << draw;
    });
    EXPECT_TRUE(stage.log.Entries().empty());
}

} // namespace
