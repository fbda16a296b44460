/*
 * Checks which channels of an image a colour player writes. The fixture puts an image and its
 * player on one object, with end values that differ per channel so that mixed up channels show.
 * One test plays real frames while other code changes the colour; the other applies a single
 * progress directly.
 */
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "presentation/anim_image_color_player.h"
#include "presentation/animation_so.h"

#include <gtest/gtest.h>

namespace {

class AnimImageColorPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anim.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            engine::GameObject* flash = scene.CreateObject("Flash");
            image = flash->AddComponent<engine::Image>();
            player = flash->AddComponent<AnimImageColorPlayer>();
            player->animSO = &anim;
            player->targetImage = image;
            player->startValue = {0, 0, 0, 0};
            player->endValue = {1, 0.5f, 0, 1};
        });
        engine.LoadSceneNow("Stage");
        engine.RunFrame(1.0f / 60);
    }

    AnimationSO anim;
    engine::Engine engine;
    engine::Image* image = nullptr;
    AnimImageColorPlayer* player = nullptr;
};

TEST_F(AnimImageColorPlayerTest, ByDefaultFadesTheAlphaAndKeepsAColourSetByOtherCode)
{
    EXPECT_TRUE(player->onlyTransparency);
    player->PlayAnim(nullptr);
    for (int i = 0; i < 4; ++i) {
        engine.RunFrame(1.0f / 60);
    }
    // Four frames have brought the alpha to 0.4. The new colour keeps that alpha, and the next
    // frame must raise it to 0.5 without bringing back the player's own red, green and blue.
    image->color = {0.1f, 0.8f, 0.3f, image->color.a};
    engine.RunFrame(1.0f / 60);

    EXPECT_FLOAT_EQ(image->color.r, 0.1f);
    EXPECT_FLOAT_EQ(image->color.g, 0.8f);
    EXPECT_FLOAT_EQ(image->color.b, 0.3f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
}

TEST_F(AnimImageColorPlayerTest, WithoutOnlyTransparencyWritesTheWholeColour)
{
    player->onlyTransparency = false;
    player->SetValueFromProgress(0.5f);
    EXPECT_FLOAT_EQ(image->color.r, 0.5f);
    // Halfway from 0 to 0.5 is 0.25; blue is 0 at both ends and stays there.
    EXPECT_FLOAT_EQ(image->color.g, 0.25f);
    EXPECT_FLOAT_EQ(image->color.b, 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

} // namespace
