/*
 * Checks when the end display offers the worked solutions and how their panel opens and closes.
 * Both tests play a run to its end through the harness and look objects up by their path in the
 * scene. A run without mistakes must hide the button; one with a skipped exercise must show it,
 * and closing the panel must lead back to it.
 */
#include "actividad_harness.h"

#include "activity_scene/activity_manager.h"
#include "engine/game_object.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_generic.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSeeHow = "endOfActivityDisplay/card/seeHowButton";
constexpr const char* kPanel = "mistakesPanel";

// A path that finds nothing also gives false, so a negative check accepts a hidden object as well
// as an absent one.
bool Shown(ActividadHarness& game, const char* path)
{
    engine::GameObject* object = game.Find(path);
    return object && object->ActiveInHierarchy();
}

TEST(SeeHowTest, ARunThatMissedNothingOffersNoWorkedSolutions)
{
    ActividadHarness game;
    game.SkipIntro();
    // Typed right and left in the boxes: judged right as the time runs out.
    game.TypeAnswer(game.Current().numResult, game.Current().denResult);
    // The check button is not tapped: the typed answer is still waiting when the time runs out.
    game.RunUntil(130);
    ASSERT_TRUE(ActivityGeneric::endOfActivity);
    EXPECT_EQ(game.Current().rightsCount, 1) << "the answer left in the boxes was judged right";
    EXPECT_FALSE(Shown(game, kSeeHow));
}

TEST(SeeHowTest, OpensOverTheEndDisplayAndClosesWithItsBackButtonOrEscape)
{
    ActividadHarness game;
    game.SkipIntro();
    game.Tap("Inputs/skips/buttonSkip");
    game.RunUntil(130);
    ASSERT_TRUE(Shown(game, kSeeHow));
    EXPECT_FALSE(Shown(game, kPanel));

    game.Tap(kSeeHow);
    game.Frames(30);
    ASSERT_TRUE(Shown(game, kPanel));
    // The skipped exercise and the one still open at the end.
    EXPECT_TRUE(Shown(game, "mistakesPanel/card/list/Content/item1"));
    // Two exercises fill item0 and item1, so an item2 would mean one too many.
    EXPECT_EQ(game.Find("mistakesPanel/card/list/Content/item2"), nullptr);
    game.Tap("mistakesPanel/card/closeButton");
    EXPECT_FALSE(Shown(game, kPanel));

    game.Tap(kSeeHow);
    game.Frames(30);
    ASSERT_TRUE(Shown(game, kPanel));
    // Opening the panel again must reuse the list; a second filling would append item2.
    EXPECT_EQ(game.Find("mistakesPanel/card/list/Content/item2"), nullptr) << "built once";
    game.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown(game, kPanel));
    EXPECT_TRUE(Shown(game, kSeeHow));
}

} // namespace
