/*
 * Drives one property with a coroutine: PlayAnim chooses the record and starts C_Anim, which
 * raises a progress frame by frame, passes it to SetValueFromProgress and plays the sounds due.
 * Overrides shape that progress with Factor and the interpolation helpers. StopAnim, CancelAnim
 * and OnDisable end a run through StopRun, which clears animPlaying itself because a stopped
 * coroutine does not reach its last line.
 */
#include "presentation/anim_curve_player.h"

#include "engine/log.h"
#include "engine/time.h"
#include "presentation/animation_so.h"
#include "presentation/audio_manager.h"

#include <cmath>

namespace {

// A timed sound plays at the step whose progress lies closer than this to its time.
constexpr float kSoundWindow = 0.02f;

} // namespace

void AnimCurvePlayer::PlayAnim(AnimationSO* forcedAnim)
{
    if (!animSO && !forcedAnim) {
        engine::Log::Error("Failed playing anim: anim is null", Name());
        return;
    }
    if (!canBeOverride && animPlaying) {
        engine::Log::Info("Anim is already playing " + Name());
        return;
    }
    if (forcedAnim) {
        animSO = forcedAnim;
    }
    // A restart leaves animPlaying set: the property is mid-way and the new run takes over.
    StopRoutine(highlightRoutine);
    highlightRoutine = StartRoutine(C_Anim(animSO));
}

void AnimCurvePlayer::StopAnim()
{
    StopRun();
    SetValueFromProgress(1);
}

void AnimCurvePlayer::CancelAnim()
{
    StopRun();
}

void AnimCurvePlayer::SetInitialState()
{
    SetValueFromProgress(0);
}

void AnimCurvePlayer::SetFinalState()
{
    SetValueFromProgress(1);
}

void AnimCurvePlayer::TestPlay()
{
    PlayAnim(nullptr);
}

void AnimCurvePlayer::SetValueFromProgress(float) {}

void AnimCurvePlayer::OnEnable()
{
    if (playOnEnable) {
        // Shows the start value at once; with a playDelay the first step would come only after the
        // wait.
        SetValueFromProgress(0);
        PlayAnim(nullptr);
    }
}

void AnimCurvePlayer::OnDisable()
{
    StopRun();
}

void AnimCurvePlayer::StopRun()
{
    animPlaying = false;
    StopAllRoutines();
    highlightRoutine = {};
}

// Reads speed and sounds through the pointer on every step, so the record must outlive the run.
engine::Routine AnimCurvePlayer::C_Anim(AnimationSO* anim)
{
    if (playDelay != 0) {
        co_await engine::WaitSeconds(playDelay);
    }
    float progress = 0;
    animPlaying = true;
    ResetSoundsPlayedFlag(anim->soundsOnTime);
    while (progress <= 1) {
        SetValueFromProgress(progress);
        CheckSounds(anim->soundsOnTime, progress);
        // With animSpeed 2 and a frame of 0.25 the steps are 0, 0.5 and 1; the next value, 1.5,
        // ends the loop.
        progress += engine::Time::DeltaTime() * anim->animSpeed;
        // Restarts at exactly 0 and drops the excess, so a looping run ends by itself only once
        // loop is switched off.
        if (progress > 1 && loop) {
            progress = 0;
        }
        co_await engine::NextFrame();
    }
    // The last step seldom lands on exactly 1, so the end value is applied here.
    SetValueFromProgress(1);
    animPlaying = false;
}

void AnimCurvePlayer::CheckSounds(std::vector<SoundOnTimeAnim>& sounds, float currentTime)
{
    for (SoundOnTimeAnim& sound : sounds) {
        // Several steps can fall inside the window: for a sound at 0.5, the steps 0.49, 0.5 and
        // 0.51 all do. The flag lets only the first one play it.
        if (!sound.hasAlreadyBeenPlayed && std::fabs(sound.time - currentTime) < kSoundWindow) {
            AudioManager::PlayEffect(sound.audioEffectSO);
            sound.hasAlreadyBeenPlayed = true;
        }
    }
}

void AnimCurvePlayer::ResetSoundsPlayedFlag(std::vector<SoundOnTimeAnim>& sounds)
{
    for (SoundOnTimeAnim& sound : sounds) {
        sound.hasAlreadyBeenPlayed = false;
    }
}

float AnimCurvePlayer::Factor(float progress) const
{
    return animSO ? animSO->animationCurve.Evaluate(progress) : progress;
}

void AnimCurvePlayer::LogMissingTarget() const
{
    engine::Log::Error("Failed playing anim: target is not set", Name());
}

// Factors outside 0 to 1 extrapolate: from 10 to 20, a factor of 1.5 gives 25.
float AnimCurvePlayer::Lerp(float start, float end, float factor)
{
    return start + (end - start) * factor;
}

engine::Vector2 AnimCurvePlayer::Lerp(engine::Vector2 start, engine::Vector2 end, float factor)
{
    return start + (end - start) * factor;
}

engine::Vector3 AnimCurvePlayer::Lerp(engine::Vector3 start, engine::Vector3 end, float factor)
{
    return start + (end - start) * factor;
}

engine::Color AnimCurvePlayer::LerpColor(engine::Color current, engine::Color start,
                                         engine::Color end, float factor, bool onlyTransparency)
{
    const float alpha = Lerp(start.a, end.a, factor);
    if (onlyTransparency) {
        return {current.r, current.g, current.b, alpha};
    }
    return {Lerp(start.r, end.r, factor), Lerp(start.g, end.g, factor),
            Lerp(start.b, end.b, factor), alpha};
}

engine::Vector3 AnimCurvePlayer::KeepAxes(engine::Vector3 current, engine::Vector3 value,
                                          bool modifyX, bool modifyY, bool modifyZ)
{
    return {modifyX ? value.x : current.x, modifyY ? value.y : current.y,
            modifyZ ? value.z : current.z};
}
