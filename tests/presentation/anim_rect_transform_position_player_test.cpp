/*
 * Checks how a position player moves a rectangle between two points, with a switch for each axis.
 * The title starts at 7, 9, away from the path on both axes, so an axis that was left alone can be
 * told from one that was written. The axis switches are tried with one direct call each, and the
 * overshoot with a full run.
 */
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "presentation/anim_rect_transform_position_player.h"
#include "presentation/animation_so.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AnimRectTransformPositionPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anim.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            engine::GameObject* title = scene.CreateObject("Title");
            title->Transform().anchoredPosition = {7, 9};
            player = title->AddComponent<AnimRectTransformPositionPlayer>();
            player->animSO = &anim;
            player->targetRT = &title->Transform();
            player->startPos = {0, 100};
            player->endPos = {200, 300};
        });
        engine.LoadSceneNow("Stage");
        engine.RunFrame(1.0f / 60);
    }

    engine::Vector2 Position() const { return player->targetRT->anchoredPosition; }

    AnimationSO anim;
    engine::Engine engine;
    AnimRectTransformPositionPlayer* player = nullptr;
};

TEST_F(AnimRectTransformPositionPlayerTest, MovesOnlyTheAxesItIsToldTo)
{
    struct Case {
        bool modifyX;
        bool modifyY;
        engine::Vector2 expected;
    };
    for (const Case& c : {Case{false, false, {7, 9}}, Case{true, false, {50, 9}},
                          Case{false, true, {7, 150}}, Case{true, true, {50, 150}}}) {
        // The cases share one object, so the position is put back to keep an earlier write from
        // passing as this one's.
        player->targetRT->anchoredPosition = {7, 9};
        player->modifyX = c.modifyX;
        player->modifyY = c.modifyY;
        // At a quarter of the way x is 0 + 200 * 0.25 = 50 and y is 100 + 200 * 0.25 = 150.
        player->SetValueFromProgress(0.25f);
        EXPECT_EQ(Position(), c.expected) << "modifyX " << c.modifyX << " modifyY " << c.modifyY;
    }
}

TEST_F(AnimRectTransformPositionPlayerTest, AnOvershootingCurvePassesTheEndAndSettlesOnIt)
{
    anim.animationCurve = engine::AnimationCurve::EaseOutBack(0.1f);
    player->modifyX = true;
    player->PlayAnim(nullptr);
    float furthest = 0;
    while (player->IsAnimPlaying()) {
        engine.RunFrame(1.0f / 60);
        furthest = std::max(furthest, Position().x);
    }

    // Passing 210 on a path from 0 to 200 means the curve value went above 1.05, so it was not
    // clamped to 1.
    EXPECT_GT(furthest, 210.0f);
    EXPECT_FLOAT_EQ(Position().x, 200.0f);
    // Only x was switched on, so y keeps the value given in the scene.
    EXPECT_FLOAT_EQ(Position().y, 9.0f);
}

} // namespace
