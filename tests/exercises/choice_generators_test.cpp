// Draws many exercises of every multiple-choice kind from the tuning the game ships with and
// checks what a child relies on: exactly one option is right, no two options are worth the same,
// and every option fits a button. The wrong options' own draws break each of these now and then
// (a repeated step, a numerator below 1, a fraction worth the right one); the generators repair
// them.
#include "activity_stage.h"

#include "engine/audio_clip.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scripted_random_source.h"
#include "engine/seeded_random_source.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_fracciones_equivalentes_v2.h"
#include "exercises/activity_kind_names.h"
#include "exercises/activity_operacion_v2.h"
#include "exercises/activity_representa_v2.h"
#include "exercises/activity_simplifica.h"
#include "exercises/activity_simplifica_v2.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_tuning.h"
#include "exercises/option.h"
#include "exercises/tuning_limits.h"
#include "exercises/tuning_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Fraccion = OptionsManager::Fraccion;

// Every kind plays this many exercises in a row on one stage, so repairs that are needed only once
// in thousands of draws still come up.
constexpr int kDraws = 20000;
// A fixed seed gives the same exercises on each run, so the draw number in a failure message leads
// back to the same exercise.
constexpr std::uint32_t kSeed = 20250107;

std::string Text(Fraccion f)
{
    return std::to_string(f[0]) + "/" + std::to_string(f[1]);
}

// The order is kept: an index into the result is also an index into the options, which is what
// correctOption is compared with.
std::vector<Fraccion> Shown(const OptionsManager& options)
{
    std::vector<Fraccion> shown;
    for (const Option* option : options.options) {
        shown.push_back({option->fraction->numValue, option->fraction->denValue});
    }
    return shown;
}

// The answer of the exercise on screen, worked out from the question alone.
Fraccion OperationResult(ActivityKind kind, const ActivityStage<ActivityOperacionV2>& stage)
{
    const auto [a, b] = stage.activity->GetEjercicio().fraccionPropuesta1;
    const auto [c, d] = stage.activity->GetEjercicio().fraccionPropuesta2;
    // Results stay unreduced because they are compared by value: 2/5 : 3/5 gives 10/15, which an
    // option showing 2/3 would match too.
    switch (kind) {
    case ActivityKind::MULTIPLICA:
        return {a * c, b * d};
    case ActivityKind::DIVIDE:
        return {a * d, b * c};
    default:
        // Both addition kinds also draw subtractions, and only the sign on screen tells which it
        // is. 7/9 - 4/9 gives (63 - 36)/81 = 27/81, worth the same as 3/9.
        return stage.signo->GetText() == stage.settings.sumaSign ? Fraccion{a * d + c * b, b * d}
                                                                 : Fraccion{a * d - c * b, b * d};
    }
}

class ChoiceGeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Loaded once for all tests of the suite. Every clip the tuning asks for resolves to the
        // same static clip, so no audio has to be read.
        TuningLoadResult result = LoadGameTuning(
            FS_SOURCE_ASSETS, [](const std::string&) { return &clip; }, 12);
        loadError = result.error;
        tuning = std::move(result.tuning);
    }

    static void TearDownTestSuite() { tuning.reset(); }

    // A fatal failure here keeps the test body from running, so EveryExercise can dereference the
    // tuning without checking it again.
    void SetUp() override { ASSERT_NE(tuning, nullptr) << loadError; }

    // Plays kDraws exercises of the kind with the authored records and checks each; `answer`
    // works out the value of the right option from what the question shows.
    template <class Activity, class Answer> void EveryExercise(ActivityKind kind, Answer answer)
    {
        ActivityStage<Activity> stage(kind);
        // The authored settings and ranges replace the stage's own before Begin, so the checks
        // cover the numbers the game really draws.
        stage.settings = tuning->gameSettings;
        stage.ranges = *tuning->gameSettings.SettingsFor(kind);
        stage.status.variant_selected = 1;
        engine::SeededRandomSource seeded(kSeed);
        // Declared after the source it draws from, so it is destroyed first and never refers to a
        // dead source.
        engine::RandomScope scope(seeded);
        stage.Begin();
        // An ASSERT in the helper only leaves the helper, so the loop has to ask for fatal
        // failures itself. Without that, one broken generator could report up to 20000 times.
        for (int draw = 0; draw < kDraws && !HasFatalFailure(); ++draw) {
            stage.activity->SetNewActivity();
            SCOPED_TRACE(std::string(ActivityKindName(kind)) + " draw " + std::to_string(draw));
            ExpectOneRightOptionAndDistinct(*stage.options, answer(stage));
        }
        // The log is read once, after all draws: a single warning or error from any of them fails
        // the test.
        for (const engine::LogEntry& entry : stage.log.Entries()) {
            EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
            EXPECT_NE(entry.message, "Esto no deberia pasar");
        }
    }

    // Returns void because the ASSERT macros need it. The right option is found by value and then
    // compared with correctOption, so the generator's own claim is checked and not trusted.
    static void ExpectOneRightOptionAndDistinct(const OptionsManager& options, Fraccion right)
    {
        const std::vector<Fraccion> shown = Shown(options);
        int rightOnes = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Fraccion f = shown[i];
            ASSERT_TRUE(f[0] >= 1 && f[0] <= kAnswerBoxMax && f[1] >= 1 && f[1] <= kAnswerBoxMax)
                << Text(f) << " does not fit a button";
            if (ActivityFillFractions::SameValue(f[0], f[1], right[0], right[1])) {
                ++rightOnes;
                // This also catches a second right option: with correctOption 0, an option 2 of
                // the same value stops here because 2 is not 0.
                ASSERT_EQ(static_cast<int>(i), options.correctOption) << Text(f);
            }
            // Comparing only with earlier options covers each pair once, six pairs for four
            // options.
            for (std::size_t j = 0; j < i; ++j) {
                ASSERT_FALSE(ActivityFillFractions::SameValue(f[0], f[1], shown[j][0], shown[j][1]))
                    << Text(f) << " and " << Text(shown[j]) << " are worth the same";
            }
        }
        // What is left to catch here is that no option at all has the right value.
        ASSERT_EQ(rightOnes, 1) << "the answer is " << Text(right);
    }

    static inline engine::AudioClip clip;
    static inline std::unique_ptr<GameTuning> tuning;
    static inline std::string loadError;
};

TEST_F(ChoiceGeneratorTest, OperationsHaveOneRightResultAmongDistinctOptionsThatFit)
{
    for (ActivityKind kind : {ActivityKind::SUMA_Y_RESTA, ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                              ActivityKind::MULTIPLICA, ActivityKind::DIVIDE}) {
        EveryExercise<ActivityOperacionV2>(kind, [kind](const auto& stage) {
            const Fraccion result = OperationResult(kind, stage);
            // Zero fails as well as a negative result, so two equal fractions may not be
            // subtracted either.
            EXPECT_GT(result[0], 0) << "a subtraction puts the larger fraction first";
            return result;
        });
    }
}

TEST_F(ChoiceGeneratorTest, SimplificationOffersIrreduciblePairsOfWhichOneIsTheShownFraction)
{
    EveryExercise<ActivitySimplificaV2>(ActivityKind::SIMPLIFICA, [](const auto& stage) {
        for (const Fraccion f : Shown(*stage.options)) {
            EXPECT_EQ(std::gcd(f[0], f[1]), 1) << Text(f);
        }
        // The reducible fraction on screen serves as the answer: for 12/18 the option 2/3 matches,
        // since 12 * 3 = 18 * 2.
        return Fraccion{stage.frac->numValue, stage.frac->denValue};
    });
}

TEST_F(ChoiceGeneratorTest, EquivalenceOffersOneEqualFractionOtherThanTheShownOne)
{
    EveryExercise<ActivityFraccionesEquivalentesV2>(
        ActivityKind::FRACCIONES_EQUIVALENTES, [](const auto& stage) {
            const Fraccion shown{stage.frac->numValue, stage.frac->denValue};
            // Compares the digits, not the value: for 2/5 the answer 6/15 passes, while 2/5 itself
            // would satisfy the value check and give the answer away.
            EXPECT_NE(stage.options->CorrectFraction(), shown);
            return shown;
        });
}

TEST_F(ChoiceGeneratorTest, RepresentationOffersTheBarsFractionAndTheBarKeepsAPartEmpty)
{
    EveryExercise<ActivityRepresentaV2>(ActivityKind::REPRESENTA, [](const auto& stage) {
        int parts = 0;
        int filled = 0;
        for (engine::GameObject* division : stage.bar->children) {
            parts += division->ActiveSelf() ? 1 : 0;
            // The fill's own flag says nothing about whether its division is shown, so a fill
            // counts only inside an active division. A bar with 1 of 4 parts filled yields 1/4.
            filled += division->ActiveSelf() && division->Children().front()->ActiveSelf() ? 1 : 0;
        }
        EXPECT_LT(filled, parts);
        // An empty bar would ask for a numerator of 0, which the options may not show.
        EXPECT_GE(filled, 1);
        return Fraccion{filled, parts};
    });
}

} // namespace
