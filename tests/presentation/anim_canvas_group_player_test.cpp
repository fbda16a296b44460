/*
 * Checks how a canvas group player turns progress from 0 to 1 into the alpha of a fade group. The
 * scene callback puts both components on one panel and fills the fixture's raw pointers, so they
 * are usable once the scene has loaded. One test calls the write methods directly; the other plays
 * a whole run without a target.
 */
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/fade_group.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/animation_so.h"

#include <gtest/gtest.h>

namespace {

class AnimCanvasGroupPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anim.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            engine::GameObject* panel = scene.CreateObject("Panel");
            group = panel->AddComponent<engine::FadeGroup>();
            player = panel->AddComponent<AnimCanvasGroupPlayer>();
            player->animSO = &anim;
            player->targetCG = group;
            player->startAlpha = 0.2f;
            player->endAlpha = 0.6f;
        });
        engine.LoadSceneNow("Stage");
        engine.RunFrame(1.0f / 60);
    }

    engine::LogCapture log;
    AnimationSO anim;
    engine::Engine engine;
    engine::FadeGroup* group = nullptr;
    AnimCanvasGroupPlayer* player = nullptr;
};

TEST_F(AnimCanvasGroupPlayerTest, WritesTheInterpolatedAlphaOfTheGroup)
{
    // Linear curve, so 0.2 + (0.6 - 0.2) * 0.5 = 0.4.
    player->SetValueFromProgress(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
    player->SetInitialState();
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    player->SetFinalState();
    EXPECT_FLOAT_EQ(group->alpha, 0.6f);
}

TEST_F(AnimCanvasGroupPlayerTest, AMissingGroupIsLoggedAtEveryStepWhileTheRunGoesOn)
{
    player->targetCG = nullptr;
    player->PlayAnim(nullptr);
    int frames = 0;
    // The cap makes a run that never ends fail the count below instead of hanging.
    while (player->IsAnimPlaying() && frames < 60) {
        engine.RunFrame(1.0f / 60);
        ++frames;
    }

    EXPECT_EQ(frames, 10) << "the run keeps its timing";
    // One line from the step inside PlayAnim, then one from each of the ten frames.
    EXPECT_EQ(log.Count("Failed playing anim: target is not set"), 11);
    const engine::LogEntry& entry = log.Entries().back();
    EXPECT_EQ(entry.level, engine::LogLevel::Error);
    EXPECT_EQ(entry.context, "Panel");
    // 1.0 lies outside the 0.2 to 0.6 range, so a stray write would show here.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "nothing was written";
}

} // namespace
