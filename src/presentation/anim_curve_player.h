// Base of the small motions of the game: runs a progress from 0 to 1 over time, maps it through
// the curve of an AnimationSO and lets a subclass apply the result to one visual property.
// Timing, looping and the sounds timed on the progress live here; the property lives in the
// subclass, which overrides SetValueFromProgress.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/vec.h"

#include <vector>

struct AnimationSO;
struct SoundOnTimeAnim;

class AnimCurvePlayer : public engine::Component {
public:
    // Seconds to wait before the first step of every run.
    float playDelay = 0;
    AnimationSO* animSO = nullptr;
    bool loop = false;
    bool playOnEnable = false;
    // When false, PlayAnim refuses to restart a run in progress.
    bool canBeOverride = true;

    // Starts (or restarts) a run; a forced record replaces animSO for good.
    void PlayAnim(AnimationSO* forcedAnim);
    // Ends the run and jumps to the end value.
    void StopAnim();
    // Ends the run and leaves the property where it stands.
    void CancelAnim();
    void SetInitialState();
    void SetFinalState();
    bool IsAnimPlaying() const { return animPlaying; }
    // A tuning aid: plays the authored record.
    void TestPlay();

    // Applies the property value for a progress; the base has no property.
    virtual void SetValueFromProgress(float progress);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The curve's factor at a progress, not clamped so overshooting curves overshoot. Without a
    // record the progress itself is used, so the initial and final states still mean start and
    // end.
    float Factor(float progress) const;
    // Written at every step that finds no target; the run itself goes on.
    void LogMissingTarget() const;

    static float Lerp(float start, float end, float factor);
    static engine::Vector2 Lerp(engine::Vector2 start, engine::Vector2 end, float factor);
    static engine::Vector3 Lerp(engine::Vector3 start, engine::Vector3 end, float factor);
    // The interpolated colour, or only its alpha over the current colour's red, green and blue,
    // so a tint set by other code survives a fade.
    static engine::Color LerpColor(engine::Color current, engine::Color start, engine::Color end,
                                   float factor, bool onlyTransparency);
    // The axes whose flag is false keep their current coordinate.
    static engine::Vector3 KeepAxes(engine::Vector3 current, engine::Vector3 value, bool modifyX,
                                    bool modifyY, bool modifyZ);

private:
    engine::Routine C_Anim(AnimationSO* anim);
    void StopRun();

    static void CheckSounds(std::vector<SoundOnTimeAnim>& sounds, float currentTime);
    static void ResetSoundsPlayedFlag(std::vector<SoundOnTimeAnim>& sounds);

    engine::RoutineHandle highlightRoutine;
    bool animPlaying = false;
};
