// Worked exercises of the multiple-choice generators from scripted draws: the question, the right
// option and the wrong ones in the order their draws come, including wrong candidates that repeat
// another option and are replaced. The stage's ranges: numerators 1 to 10, denominators 2 to 10,
// upper ends excluded.
#include "activity_stage.h"

#include "exercises/activity_fracciones_equivalentes_v2.h"
#include "exercises/activity_operacion_v2.h"
#include "exercises/activity_representa_v2.h"
#include "exercises/activity_simplifica.h"
#include "exercises/activity_simplifica_v2.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/option.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Fraccion = OptionsManager::Fraccion;

// An integer answer of 0 stands for a draw whose bounds leave one value, which still takes an
// answer from the scripted queue.
template <class Activity>
void Script(ActivityStage<Activity>& stage, std::initializer_list<float> floats,
            std::initializer_list<int> ints)
{
    stage.status.variant_selected = 1;
    for (float value : floats) {
        stage.random.PushFloat(value);
    }
    for (int value : ints) {
        stage.random.PushInt(value);
    }
    stage.Begin();
}

std::vector<Fraccion> Options(const OptionsManager& options)
{
    std::vector<Fraccion> shown;
    for (const Option* option : options.options) {
        shown.push_back({option->fraction->numValue, option->fraction->denValue});
    }
    return shown;
}

Fraccion Of(const FraccionModelo* fraction)
{
    return {fraction->numValue, fraction->denValue};
}

TEST(ChoiceExamplesTest, DivisionSharesTheDenominatorAndRepeatedNeighboursMoveOn)
{
    ActivityStage<ActivityOperacionV2> stage(ActivityKind::DIVIDE);
    // a = 2, d = 5, then c above a: 3; the right option goes first; every step is +1.
    Script(stage, {0.0f, 0.0f}, {2, 5, 1, 3, 0});
    EXPECT_EQ(Of(stage.frac1), (Fraccion{2, 5}));
    EXPECT_EQ(Of(stage.frac2), (Fraccion{3, 5}));
    EXPECT_EQ(stage.signo->GetText(), ":");
    EXPECT_EQ(Options(*stage.options),
              (std::vector<Fraccion>{{10, 15}, {11, 15}, {9, 15}, {12, 15}}));
    EXPECT_EQ(stage.options->correctOption, 0);
}

TEST(ChoiceExamplesTest, EqualMultiplesInASubtractionRaiseTheFirstNumerator)
{
    ActivityStage<ActivityOperacionV2> stage(ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM);
    // A subtraction of multiples: x = 1, y = 2, m = 2, P = 3, then e = 1.
    Script(stage, {0.0f, 0.0f, 0.0f, 0.0f}, {1, 5, 2, 2, 1, 1, 0});
    EXPECT_EQ(stage.signo->GetText(), "-");
    EXPECT_EQ(Of(stage.frac1), (Fraccion{2, 3}));
    EXPECT_EQ(Of(stage.frac2), (Fraccion{2, 6}));
    EXPECT_EQ(stage.options->CorrectFraction(), (Fraccion{2, 6}));
    EXPECT_TRUE(stage.log.Contains("Multiplos Resta"));
    EXPECT_TRUE(stage.log.Contains("Igual  resultado!!!"));
}

TEST(ChoiceExamplesTest, ASubtractionPutsTheLargerFractionFirst)
{
    ActivityStage<ActivityOperacionV2> stage(ActivityKind::SUMA_Y_RESTA);
    // a = 4, d = 9, then c above a: 7; steps of 1 go up, then down, then further up.
    Script(stage, {0.0f, 0.0f, 0.0f}, {4, 9, 1, 7, 0});
    EXPECT_EQ(Of(stage.frac1), (Fraccion{7, 9}));
    EXPECT_EQ(Of(stage.frac2), (Fraccion{4, 9}));
    EXPECT_EQ(Options(*stage.options), (std::vector<Fraccion>{{3, 9}, {4, 9}, {2, 9}, {5, 9}}));
}

TEST(ChoiceExamplesTest, SimplificationTurnsTheRightPairUpsideDownAndThenTakesTheNextPair)
{
    ActivitySimplifica::tuplasNoMultiplos.clear();
    ActivityStage<ActivitySimplificaV2> stage(ActivityKind::SIMPLIFICA);
    // The list's first pair 2/3 times 6, and every wrong candidate is that pair again.
    Script(stage, {}, {0, 6, 0});
    EXPECT_EQ(Of(stage.frac), (Fraccion{12, 18}));
    EXPECT_EQ(Options(*stage.options), (std::vector<Fraccion>{{2, 3}, {3, 2}, {2, 5}, {5, 2}}));
    EXPECT_TRUE(stage.log.Contains("tuplas size: 22"));
}

TEST(ChoiceExamplesTest, RepresentationWritesALargeNumeratorUnderTheParts)
{
    ActivityStage<ActivityRepresentaV2> stage(ActivityKind::REPRESENTA);
    // 1 of 4 parts (the low side); the first wrong numerator, 8, is twice the parts; the next
    // two draw 2/4, worth as much as 4/8, and go to the nearest free fractions over 4 instead.
    Script(stage, {0.9f, 0.2f}, {4, 0, 1, 0, 2, 9, 8});
    int filled = 0;
    for (engine::GameObject* division : stage.bar->children) {
        filled += division->ActiveSelf() && division->Children().front()->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(Options(*stage.options), (std::vector<Fraccion>{{1, 4}, {4, 8}, {3, 4}, {4, 4}}));
}

TEST(ChoiceExamplesTest, EquivalenceUsesTwoDifferentFactorsForEachWrongOption)
{
    ActivityStage<ActivityFraccionesEquivalentesV2> stage(ActivityKind::FRACCIONES_EQUIVALENTES);
    // 2/5; the right factor 3; wrong top factors 4, 4 (repeated) and 2 (repeated).
    Script(stage, {}, {2, 5, 0, 1, 2, 0, 2, 0, 0, 0});
    EXPECT_EQ(Of(stage.frac), (Fraccion{2, 5}));
    EXPECT_EQ(stage.activity->currentMultiplier, 1);
    EXPECT_EQ(Options(*stage.options), (std::vector<Fraccion>{{6, 15}, {8, 10}, {4, 15}, {6, 20}}));
}

} // namespace
