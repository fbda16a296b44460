/*
 * Checks which transform a scale player writes and on which axes. The fixture creates a star with
 * a child but leaves both targets unset, so each test picks its own. The tests call the write
 * methods directly, so no frame is run.
 */
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "presentation/anim_scale_player.h"
#include "presentation/animation_so.h"

#include <gtest/gtest.h>

namespace {

class AnimScalePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anim.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            engine::GameObject* star = scene.CreateObject("Star");
            transform = &star->Transform();
            rect = &star->AddChild("Glow")->Transform();
            player = star->AddComponent<AnimScalePlayer>();
            player->animSO = &anim;
            player->startPos = {1, 1, 1};
            // A different distance on each axis, 1, 2 and 3, makes swapped axes visible.
            player->endPos = {2, 3, 4};
            player->modifyX = true;
            player->modifyY = true;
        });
        engine.LoadSceneNow("Stage");
    }

    engine::LogCapture log;
    AnimationSO anim;
    engine::Engine engine;
    engine::RectTransform* transform = nullptr;
    engine::RectTransform* rect = nullptr;
    AnimScalePlayer* player = nullptr;
};

TEST_F(AnimScalePlayerTest, ScalesTheTransformOnTheChosenAxesBeforeTheRectangle)
{
    player->targetT = transform;
    player->targetRT = rect;
    player->SetValueFromProgress(0.5f);

    // Halfway gives x 1.5 and y 2, while z is not switched on and stays 1. The parentheses keep
    // the macro from splitting at the commas in the braces.
    EXPECT_EQ(transform->localScale, (engine::Vector3{1.5f, 2, 1}));
    EXPECT_EQ(rect->localScale, (engine::Vector3{1, 1, 1}));
}

TEST_F(AnimScalePlayerTest, FallsBackToTheRectangleAndOvershootsWithTheCurve)
{
    anim.animationCurve = engine::AnimationCurve::EaseOutBack(0.5f);
    player->targetRT = rect;
    player->modifyZ = true;

    player->SetValueFromProgress(0.7f);
    // The curve gives 1.5 at progress 0.7, so the axes become 1 + 1 * 1.5, 1 + 2 * 1.5 and 1 + 3 *
    // 1.5.
    EXPECT_EQ(rect->localScale, (engine::Vector3{2.5f, 4, 5.5f}));
    player->SetFinalState();
    EXPECT_EQ(rect->localScale, (engine::Vector3{2, 3, 4}));
}

TEST_F(AnimScalePlayerTest, WithNeitherTargetLogsAndWritesNothing)
{
    // Progress 1 would write 2 and 3, so an unchanged scale shows that nothing was written.
    player->SetValueFromProgress(1);
    EXPECT_EQ(log.Count("Failed playing anim: target is not set"), 1);
    EXPECT_EQ(transform->localScale, (engine::Vector3{1, 1, 1}));
}

} // namespace
