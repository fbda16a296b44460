/*
 * Checks how a position animation turns progress into a local or a world position, axis by axis,
 * and what it logs without a target. The fixture puts a piece under an offset, scaled parent, and
 * the tests call SetValueFromProgress directly after changing the player's switches.
 */
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "presentation/anim_transform_position_player.h"
#include "presentation/animation_so.h"

#include <gtest/gtest.h>

namespace {

class AnimTransformPositionPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anim.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            // A parent off the canvas origin and scaled, so local and world positions differ.
            engine::GameObject* parent = scene.CreateObject("Board");
            parent->Transform().Place({0, 0}, {100, 200}, {400, 400});
            parent->Transform().localScale = {2, 2, 1};
            engine::GameObject* piece = parent->AddChild("Piece");
            piece->Transform().Place({0, 0}, {10, 20}, {50, 50});
            transform = &piece->Transform();
            player = piece->AddComponent<AnimTransformPositionPlayer>();
            player->animSO = &anim;
            player->m_transform = transform;
            player->startPos = {0, 0, 0};
            player->endPos = {400, 800, 8};
        });
        engine.LoadSceneNow("Stage");
    }

    engine::LogCapture log;
    // Declared before the engine, so it is destroyed after it and outlives the player that points
    // at it.
    AnimationSO anim;
    engine::Engine engine;
    engine::RectTransform* transform = nullptr;
    AnimTransformPositionPlayer* player = nullptr;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(AnimTransformPositionPlayerTest, LocalPositionIsTheAnchoredPositionWithDepth)
{
    player->localPosition = true;
    player->SetValueFromProgress(0.25f);
    // A quarter of the way from the origin to {400, 800, 8} is {100, 200, 2}; x and y are taken as
    // anchored coordinates.
    EXPECT_EQ(transform->LocalPosition(), (engine::Vector3{100, 200, 2}));
}

TEST_F(AnimTransformPositionPlayerTest, WorldPositionIsPlacedOnTheCanvas)
{
    player->SetValueFromProgress(0.25f);
    ExpectNear(transform->Position(), {100, 200, 2});
    // Without this check, a player that wrote the local position by mistake could go unnoticed.
    EXPECT_NE(transform->LocalPosition(), (engine::Vector3{100, 200, 2}));
}

TEST_F(AnimTransformPositionPlayerTest, AnAxisSwitchedOffKeepsItsCoordinate)
{
    // Read before the player writes, since y and z are compared with the values the piece had at
    // the start.
    const engine::Vector3 before = transform->Position();
    player->modifyY = false;
    player->modifyZ = false;
    player->SetValueFromProgress(0.5f);
    ExpectNear(transform->Position(), {200, before.y, before.z});
}

TEST_F(AnimTransformPositionPlayerTest, WithoutATransformLogsTheMissingTarget)
{
    player->m_transform = nullptr;
    player->SetValueFromProgress(0.5f);
    EXPECT_EQ(log.Count("Failed playing anim: target is not set"), 1);
}

} // namespace
