// The timing and shape of a small motion, shared by every curve player that uses it: the curve
// that maps progress to an interpolation factor, the progress speed and the timed sounds.
// Players hold it by non-const pointer because they write the sounds' played flags.
#pragma once

#include "engine/animation_curve.h"
#include "presentation/sound_on_time_anim.h"

#include <string>
#include <vector>

struct AnimationSO {
    std::string name;
    engine::AnimationCurve animationCurve;
    // Progress units per second: a run lasts about 1 / animSpeed seconds.
    float animSpeed = 6;
    std::vector<SoundOnTimeAnim> soundsOnTime;
};
