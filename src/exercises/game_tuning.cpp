#include "exercises/game_tuning.h"

const AudioEffectSO* GameTuning::FindAudioEffect(const std::string& name) const
{
    const auto found = audioEffects.find(name);
    return found == audioEffects.end() ? nullptr : found->second.get();
}

AnimationSO* GameTuning::FindAnimation(const std::string& name) const
{
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : found->second.get();
}
