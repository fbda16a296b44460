/*
 * Drives the shared run logic of the curve players frame by frame and checks the progress values
 * it applies, when timed sounds play and when a run counts as playing. A recorder stands in for a
 * real player and keeps each applied value, while a null audio device keeps the play requests with
 * their game times. The fixture wires both into one scene, and the tests then alternate between
 * calls on the player and a fixed number of frames. Most expectations are therefore exact frame
 * counts, which depend on the frame length and the record's speed.
 */
#include "data/data_manager.h"
#include "engine/animation_curve.h"
#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/null_audio_device.h"
#include "engine/random.h"
#include "engine/seeded_random_source.h"
#include "engine/time.h"
#include "presentation/anim_curve_player.h"
#include "presentation/animation_so.h"
#include "presentation/audio_effect_so.h"
#include "presentation/audio_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// With the speed an AnimationSO has by default, one frame of this length advances the progress by
// 0.1, so a full run takes ten frames after the call. Changing it shifts nearly all the counts
// below.
constexpr float kFrame = 1.0f / 60;

// Records every progress the run applies, the way a real player would write its property.
class ProgressRecorder : public AnimCurvePlayer {
public:
    // The longest test, the looping one, applies about two hundred values, so the list does not
    // reallocate during a run.
    ProgressRecorder() { applied.reserve(512); }
    void SetValueFromProgress(float progress) override { applied.push_back(progress); }

    std::vector<float> applied;
};

// Holds everything the scene points to. The player and the audio manager are created by the scene
// callback, so the raw pointers are valid only after LoadSceneNow.
class AnimCurvePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the scene loads, so the store is in place when its components are created.
        DataManager::SetStore(&preferences);
        tick.name = "tick";
        tickEffect.name = "Tick";
        tickEffect.audioClips = {&tick};
        anim.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            object = scene.CreateObject("Fader");
            player = object->AddComponent<ProgressRecorder>();
            player->animSO = &anim;
            engine::GameObject* audio = scene.CreateObject("AudioManager");
            audio->AddComponent<AudioManager>()->effectsSources = {
                audio->AddChild("Effects")->AddComponent<engine::AudioSource>()};
        });
        engine.LoadSceneNow("Stage");
        // One frame first, so the clock has a frame time as it has in the game.
        engine.RunFrame(kFrame);
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }

    // Frames run until the run ends by itself, or -1 when it is still going after `limit`.
    int RunUntilIdle(int limit = 120)
    {
        // The count includes the frame in which the run ends, so a player that is already idle
        // still gives 1, not 0.
        for (int frames = 1; frames <= limit; ++frames) {
            engine.RunFrame(kFrame);
            if (!player->IsAnimPlaying()) {
                return frames;
            }
        }
        return -1;
    }

    // The store is a fixture member, so the global pointer to it has to be cleared before the
    // members are destroyed.
    void TearDown() override { DataManager::SetStore(nullptr); }

    // The game times of the ticks the audio device was asked to play.
    std::vector<double> TickTimes() const
    {
        std::vector<double> times;
        for (const engine::AudioPlayRecord& record : device.Records()) {
            if (record.what == "effect" && record.clip == "tick") {
                times.push_back(record.gameTime);
            }
        }
        return times;
    }

    // Members are destroyed in reverse order, so the order here matters: each scope goes before
    // the object it refers to, and the engine with its scene goes before the clips, records and
    // device its components use.
    engine::LogCapture log;
    engine::MemoryPreferenceStore preferences;
    engine::SeededRandomSource randomSource{7};
    engine::RandomScope randomScope{randomSource};
    engine::NullAudioDevice device;
    engine::AudioScope audioScope{device};
    engine::AudioClip tick;
    AudioEffectSO tickEffect;
    AnimationSO anim;
    engine::Engine engine;
    engine::GameObject* object = nullptr;
    ProgressRecorder* player = nullptr;
};

TEST_F(AnimCurvePlayerTest, StepsBySpeedTimesFrameTimeAndEndsAtExactlyOne)
{
    player->PlayAnim(nullptr);
    ASSERT_EQ(player->applied.size(), 1u) << "the first step runs in the call";
    EXPECT_TRUE(player->IsAnimPlaying());

    // The call applied 0, nine frames apply 0.1 to 0.9 and the tenth applies the end, which makes
    // eleven values.
    EXPECT_EQ(RunUntilIdle(), 10);
    ASSERT_EQ(player->applied.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(player->applied[i], 0.1f * static_cast<float>(i), 1e-5f) << "step " << i;
    }
    // Compared exactly, unlike the steps above: the end must be 1 itself and not a sum of rounded
    // tenths.
    EXPECT_EQ(player->applied.back(), 1.0f);

    RunFrames(5);
    EXPECT_EQ(player->applied.size(), 11u) << "an ended run applies nothing more";
}

TEST_F(AnimCurvePlayerTest, ATimedSoundPlaysOnceAtTheStepWithinTwoHundredthsOfItsTime)
{
    struct Case {
        float time;
        int steps; // the step whose progress is close enough, or -1 when none is
    };
    // Steps land on tenths; the final step, which applies exactly 1, checks no sound.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 5}, Case{0.515f, 5}, Case{0.485f, 5},
                          Case{0.53f, -1}, Case{1, -1}}) {
        // A fresh list for each case also resets the played flag, and clearing the records keeps a
        // tick of the previous case out of the count.
        anim.soundsOnTime = {{c.time, &tickEffect, false}};
        device.ClearRecords();
        // The game clock runs on from case to case, so tick times are measured from the start of
        // this run.
        const double start = engine::Time::GameTime();

        player->PlayAnim(nullptr);
        RunUntilIdle();

        const std::vector<double> times = TickTimes();
        // 0.53 is 0.03 from the step at 0.5 and 0.07 from the one at 0.6, so neither is close
        // enough. A sound at 1 is 0.1 away from the last step that checks sounds.
        if (c.steps < 0) {
            EXPECT_TRUE(times.empty()) << "sound at " << c.time;
            continue;
        }
        ASSERT_EQ(times.size(), 1u) << "sound at " << c.time;
        // Step 5 comes five frames after the call, so a sound at 0.5, 0.515 or 0.485 is due about
        // 0.083 seconds after the start.
        EXPECT_NEAR(times[0] - start, c.steps * kFrame, 1e-6) << "sound at " << c.time;
        EXPECT_TRUE(anim.soundsOnTime[0].hasAlreadyBeenPlayed);
    }
}

TEST_F(AnimCurvePlayerTest, ASoundAtZeroPlaysInTheCallThatStartsTheRun)
{
    anim.soundsOnTime = {{0, &tickEffect, false}};
    // No frame is run after this, so the tick can only come from the step inside the call.
    player->PlayAnim(nullptr);
    EXPECT_EQ(TickTimes().size(), 1u);
}

TEST_F(AnimCurvePlayerTest, EveryRunClearsThePlayedFlagsOfItsRecord)
{
    // Both flags start as already played. Four ticks in the end mean that the first run cleared
    // them too, not just the second.
    anim.soundsOnTime = {{0.3f, &tickEffect, true}, {0.6f, &tickEffect, true}};
    player->PlayAnim(nullptr);
    RunUntilIdle();
    player->PlayAnim(nullptr);
    RunUntilIdle();
    EXPECT_EQ(TickTimes().size(), 4u);
}

TEST_F(AnimCurvePlayerTest, WithoutAnyRecordNothingStarts)
{
    player->animSO = nullptr;
    player->PlayAnim(nullptr);

    EXPECT_TRUE(player->applied.empty());
    EXPECT_FALSE(player->IsAnimPlaying());
    // An assertion, because the next line reads the last entry and needs the log not to be empty.
    ASSERT_EQ(log.Count("Failed playing anim: anim is null"), 1);
    EXPECT_EQ(log.Entries().back().level, engine::LogLevel::Error);
}

TEST_F(AnimCurvePlayerTest, ADelayedRunWaitsBeforeItsFirstStep)
{
    player->playDelay = 0.5f;
    player->PlayAnim(nullptr);
    // The delay of 0.5 seconds is 30 frames, so after 29 it has one frame left.
    RunFrames(29);
    EXPECT_TRUE(player->applied.empty());
    EXPECT_FALSE(player->IsAnimPlaying()) << "a run from idle is not playing during its delay";

    RunFrames(1);
    ASSERT_EQ(player->applied.size(), 1u);
    EXPECT_EQ(player->applied[0], 0.0f);
    EXPECT_TRUE(player->IsAnimPlaying());
}

TEST_F(AnimCurvePlayerTest, StopAnimDuringTheDelayJumpsToTheEndAndTheRunNeverStarts)
{
    player->playDelay = 0.5f;
    player->PlayAnim(nullptr);
    RunFrames(10);

    player->StopAnim();
    // The 1 is the only value: the stop wrote the end although no step had run yet.
    EXPECT_EQ(player->applied, std::vector<float>{1.0f});
    EXPECT_FALSE(player->IsAnimPlaying());

    // Twenty frames of the delay were left, so 60 would be enough for the delay and a whole run if
    // the stop had not ended it.
    RunFrames(60);
    EXPECT_EQ(player->applied.size(), 1u);
    EXPECT_FALSE(player->IsAnimPlaying());
}

TEST_F(AnimCurvePlayerTest, CancelAnimLeavesThePropertyWhereItWas)
{
    player->PlayAnim(nullptr);
    RunFrames(3);
    const std::size_t appliedBefore = player->applied.size();

    // Unlike StopAnim, this writes no final 1, so the count must stay the same from here on.
    player->CancelAnim();
    EXPECT_FALSE(player->IsAnimPlaying());
    RunFrames(20);
    EXPECT_EQ(player->applied.size(), appliedBefore);
}

TEST_F(AnimCurvePlayerTest, InitialAndFinalStatesApplyTheEndsWithoutTouchingTheRun)
{
    player->PlayAnim(nullptr);
    RunFrames(2);
    player->SetInitialState();
    player->SetFinalState();
    // The two calls added 0 and then 1 to the list, in that order.
    EXPECT_EQ(player->applied.back(), 1.0f);
    EXPECT_EQ(player->applied[player->applied.size() - 2], 0.0f);
    EXPECT_TRUE(player->IsAnimPlaying());
    // The run stood at 0.2 after two frames and goes on from there, so eight steps remain. Had the
    // calls moved its progress, this count would differ.
    EXPECT_EQ(RunUntilIdle(), 8);
}

TEST_F(AnimCurvePlayerTest, AForcedRecordStaysTheRecordForLaterRuns)
{
    AnimationSO slow;
    slow.animationCurve = engine::AnimationCurve::Linear();
    // Half the default speed: 3 / 60 gives steps of 0.05, and so twenty frames instead of ten.
    slow.animSpeed = 3;

    player->PlayAnim(&slow);
    EXPECT_EQ(RunUntilIdle(), 20);
    player->PlayAnim(nullptr);
    EXPECT_EQ(player->animSO, &slow);
    EXPECT_EQ(RunUntilIdle(), 20) << "the second run uses the forced record's speed";
}

TEST_F(AnimCurvePlayerTest, APlayAnimDuringARunRestartsItFromZero)
{
    player->PlayAnim(nullptr);
    RunFrames(4);
    // Drops the values of the first run, so that the size checked at the end counts the second run
    // alone.
    player->applied.clear();

    player->PlayAnim(nullptr);
    EXPECT_EQ(player->applied, std::vector<float>{0.0f});
    // If both runs stepped, the list would hold more than eleven values.
    EXPECT_EQ(RunUntilIdle(), 10) << "the first run does not step alongside the new one";
    EXPECT_EQ(player->applied.size(), 11u);
}

TEST_F(AnimCurvePlayerTest, ARestartKeepsReportingPlayingThroughItsDelay)
{
    player->PlayAnim(nullptr);
    RunFrames(2);
    const std::size_t appliedBefore = player->applied.size();
    // 0.25 seconds are 15 frames: the ten below and the five at the end of the test.
    player->playDelay = 0.25f;

    player->PlayAnim(nullptr);
    RunFrames(10);
    EXPECT_EQ(player->applied.size(), appliedBefore) << "the first run stopped where it stood";
    // A delay entered from idle reports not playing, but one entered by restarting an active run
    // still reports playing. That is also why the call below is refused once overriding is off.
    EXPECT_TRUE(player->IsAnimPlaying());

    player->canBeOverride = false;
    player->PlayAnim(nullptr);
    EXPECT_EQ(log.Count("Anim is already playing Fader"), 1);
    // These complete the 15 frames counted from the restart, so the refused call did not begin the
    // delay again.
    RunFrames(5);
    EXPECT_EQ(player->applied.size(), appliedBefore + 1) << "the restarted run took its step";
}

TEST_F(AnimCurvePlayerTest, WithoutOverrideASecondPlayIsRefusedUntilTheRunHasEnded)
{
    player->canBeOverride = false;
    player->PlayAnim(nullptr);
    RunFrames(3);

    player->PlayAnim(nullptr);
    ASSERT_EQ(log.Count("Anim is already playing Fader"), 1);
    EXPECT_EQ(log.Entries().back().level, engine::LogLevel::Info);
    // Three of the ten frames had already passed before the refused call.
    EXPECT_EQ(RunUntilIdle(), 7) << "the refused call changed nothing";

    player->applied.clear();
    player->PlayAnim(nullptr);
    EXPECT_EQ(player->applied, std::vector<float>{0.0f});
    EXPECT_TRUE(player->IsAnimPlaying());
    EXPECT_EQ(log.Count("Anim is already playing Fader"), 1);
}

TEST_F(AnimCurvePlayerTest, WithoutOverrideARunStillInItsFirstDelayCanBeRestarted)
{
    player->canBeOverride = false;
    player->playDelay = 0.5f;
    player->PlayAnim(nullptr);
    RunFrames(20);

    // Accepted because a first delay does not count as playing, which is what the override check
    // goes by.
    player->PlayAnim(nullptr);
    EXPECT_EQ(log.Count("Anim is already playing Fader"), 0);
    RunFrames(20);
    // Forty frames after the first call, past its delay of 30, but only 20 after the second.
    EXPECT_TRUE(player->applied.empty()) << "the delay started again with the second call";
    RunFrames(10);
    EXPECT_EQ(player->applied.size(), 1u);
}

TEST_F(AnimCurvePlayerTest, ALoopingRunWrapsToExactlyZeroAndNeverEnds)
{
    anim.soundsOnTime = {{0, &tickEffect, false}, {0.5f, &tickEffect, false}};
    player->loop = true;
    player->PlayAnim(nullptr);
    EXPECT_EQ(RunUntilIdle(200), -1);

    ASSERT_GT(player->applied.size(), 30u);
    // Ten steps a cycle: 0 to 0.9 by tenths, then the step past 1 is dropped for exactly 0.
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_NEAR(player->applied[i], 0.1f * static_cast<float>(i % 10), 1e-5f) << "step " << i;
    }
    // The near check above would accept a small remainder carried over from the previous cycle;
    // this one does not.
    EXPECT_EQ(player->applied[10], 0.0f);
    // The 200 frames cover about twenty cycles, so sounds repeated in each cycle would give far
    // more than two.
    EXPECT_EQ(TickTimes().size(), 2u) << "timed sounds play in the first cycle only";

    player->StopAnim();
    EXPECT_FALSE(player->IsAnimPlaying());
    EXPECT_EQ(player->applied.back(), 1.0f);
}

TEST_F(AnimCurvePlayerTest, DisablingTheObjectEndsTheRunForGood)
{
    player->PlayAnim(nullptr);
    RunFrames(3);
    const std::size_t appliedBefore = player->applied.size();

    object->SetActive(false);
    EXPECT_FALSE(player->IsAnimPlaying());
    RunFrames(5);
    // Enabling the object must not start a run here, since playOnEnable was left unset.
    object->SetActive(true);
    RunFrames(20);
    EXPECT_EQ(player->applied.size(), appliedBefore) << "no run resumes or starts on enabling";
    EXPECT_FALSE(player->IsAnimPlaying());
}

TEST_F(AnimCurvePlayerTest, DisablingThePlayerAloneEndsTheRunToo)
{
    player->PlayAnim(nullptr);
    RunFrames(3);
    const std::size_t appliedBefore = player->applied.size();

    player->SetEnabled(false);
    RunFrames(20);
    EXPECT_EQ(player->applied.size(), appliedBefore);
    EXPECT_FALSE(player->IsAnimPlaying());
}

TEST_F(AnimCurvePlayerTest, PlayOnEnableAppliesTheStartAtOnceAndRuns)
{
    object->SetActive(false);
    // Set while the object is inactive, so that the activation below is the one that sees it.
    player->playOnEnable = true;

    object->SetActive(true);
    ASSERT_EQ(player->applied.size(), 2u);
    EXPECT_EQ(player->applied[0], 0.0f) << "the initial state";
    EXPECT_EQ(player->applied[1], 0.0f) << "the first step";
    // The initial state is an extra write and not a step, so the run still needs its ten frames.
    EXPECT_EQ(RunUntilIdle(), 10);
}

} // namespace
