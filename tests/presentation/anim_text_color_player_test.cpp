/*
 * Checks which label a colour animation writes at a given progress, and what it does when it has
 * no label. The fixture loads a scene with two labels and a player that points at neither, so each
 * test picks its targets first and then calls SetValueFromProgress directly, without running
 * frames.
 */
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/styled_text_label.h"
#include "engine/text_label.h"
#include "presentation/anim_text_color_player.h"
#include "presentation/animation_so.h"

#include <gtest/gtest.h>

namespace {

class AnimTextColorPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anim.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            plain = scene.CreateObject("Plain")->AddComponent<engine::TextLabel>();
            styled = scene.CreateObject("Styled")->AddComponent<engine::StyledTextLabel>();
            player = scene.CreateObject("Title")->AddComponent<AnimTextColorPlayer>();
            player->animSO = &anim;
            player->endValue = {1, 1, 1, 1};
        });
        engine.LoadSceneNow("Stage");
    }

    engine::LogCapture log;
    AnimationSO anim;
    engine::Engine engine;
    engine::TextLabel* plain = nullptr;
    engine::StyledTextLabel* styled = nullptr;
    AnimTextColorPlayer* player = nullptr;
};

TEST_F(AnimTextColorPlayerTest, WritesThePlainLabelWhenBothAreSet)
{
    const engine::Color styledBefore = styled->color;
    player->targetText = plain;
    player->targetSDFText = styled;

    player->SetValueFromProgress(0.25f);
    // The test sets no start colour, so this also relies on the default being all zeros: a quarter
    // of the way from 0 to 1 is 0.25 on each channel.
    EXPECT_EQ(plain->color, (engine::Color{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(styled->color, styledBefore);
}

TEST_F(AnimTextColorPlayerTest, FallsBackToTheStyledLabel)
{
    player->targetSDFText = styled;
    player->onlyTransparency = true;
    styled->color = {0.9f, 0.1f, 0.2f, 1};

    player->SetValueFromProgress(0.5f);
    // Alpha is halfway from 0 to 1, while red, green and blue stay as the label had them instead
    // of moving towards endValue.
    EXPECT_EQ(styled->color, (engine::Color{0.9f, 0.1f, 0.2f, 0.5f}));
}

TEST_F(AnimTextColorPlayerTest, WithNeitherLabelLogsAndWritesNothing)
{
    player->SetValueFromProgress(0.5f);
    EXPECT_EQ(log.Count("Failed playing anim: target is not set"), 1);
    EXPECT_EQ(plain->color, (engine::Color{1, 1, 1, 1}));
}

} // namespace
