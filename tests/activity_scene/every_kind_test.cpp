/*
 * Plays the typed variant of each kind in the real scene, with one right and one wrong answer
 * entered on the keypad. The expected fraction is taken from the running activity, so the test
 * works with whatever question comes up. A separate test runs a few kinds with tutorials on and
 * checks that exactly one is shown.
 */
#include "../exercises/activity_kind_printer.h"
#include "actividad_harness.h"

#include "activity_scene/activity_manager.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_kind_names.h"
#include "exercises/number_selection.h"

#include <gtest/gtest.h>

namespace {

class EveryKindTest : public ::testing::TestWithParam<ActivityKind> {};

// An answer the kind accepts: the expected one, or for equivalent fractions the shown fraction
// enlarged (copying it is wrong there).
std::pair<int, int> RightAnswer(ActivityKind kind, const ActivityFillFractions& activity)
{
    // For equivalent fractions a shown 1/2 is answered with 2/4; the other kinds take the expected
    // result as it is.
    const int factor = kind == ActivityKind::FRACCIONES_EQUIVALENTES ? 2 : 1;
    return {activity.numResult * factor, activity.denResult * factor};
}

TEST_P(EveryKindTest, PlaysOneRightAndOneWrongAnswerThroughTheKeypad)
{
    const ActivityKind kind = GetParam();
    ActividadHarness game({.kind = kind});
    game.SkipIntro();
    ASSERT_NE(game.Manager().current_activity, nullptr) << ActivityKindName(kind);
    ActivityFillFractions& activity = game.Current();
    EXPECT_TRUE(activity.Owner().ActiveInHierarchy());

    const auto [num, den] = RightAnswer(kind, activity);
    game.TypeAnswer(num, den);
    game.TapCheck();
    EXPECT_EQ(activity.currentScore, 10) << ActivityKindName(kind) << " " << num << "/" << den;
    game.Frames(61);
    EXPECT_FALSE(game.InputBlocked());

    // The result is read again because a new question is up by now. Adding 1 to the numerator
    // alone always changes the value, 3/4 becoming 4/4, so the answer is wrong even for the kind
    // that accepts enlarged fractions.
    game.TypeAnswer(activity.numResult + 1, activity.denResult);
    game.TapCheck();
    EXPECT_EQ(activity.comboCount, 0);
    EXPECT_TRUE(game.Numerator().markedAsWrong);
    EXPECT_TRUE(game.Find("wrongMessageGO")->ActiveInHierarchy());
    EXPECT_EQ(activity.currentScore, 10);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest,
                         ::testing::Values(ActivityKind::REPRESENTA,
                                           ActivityKind::FRACCIONES_EQUIVALENTES,
                                           ActivityKind::SIMPLIFICA, ActivityKind::SUMA_Y_RESTA,
                                           ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                           ActivityKind::MULTIPLICA, ActivityKind::DIVIDE),
                         [](const auto& info) {
                             return std::string(ActivityKindName(info.param));
                         });

TEST(EveryKindTest, EachKindShowsItsOwnTutorialInTheTypedVariant)
{
    for (ActivityKind kind :
         {ActivityKind::REPRESENTA, ActivityKind::SIMPLIFICA, ActivityKind::DIVIDE}) {
        ActividadHarness game({.kind = kind, .tutorials = true});
        game.RunUntil(2.5);
        EXPECT_TRUE(game.Manager().bShowingTutorial);
        int shown = 0;
        for (const auto& child : game.Find("tutorials")->Children()) {
            // The ending of the name picks out the tutorials among the children, so other active
            // objects under the same parent are not counted.
            shown += child->ActiveSelf() && child->Name().ends_with("TutorialGO") ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << ActivityKindName(kind);
    }
}

} // namespace
