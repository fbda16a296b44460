/*
 * Looks up tuning records and hands out plain pointers to them. GameTuning keeps ownership, so a
 * pointer is valid only while its record stays in the container.
 */
#include "exercises/game_tuning.h"

#include <algorithm>

const AudioEffectSO* GameTuning::FindAudioEffect(const std::string& name) const
{
    const auto found = audioEffects.find(name);
    return found == audioEffects.end() ? nullptr : found->second.get();
}

const AudioMusicSO* GameTuning::FindMusic(PossibleMusics music) const
{
    // Scans in file order, so the first record wins if two share a track.
    const auto found = std::find_if(musics.begin(), musics.end(),
                                    [music](const auto& m) { return m->possibleMusic == music; });
    return found == musics.end() ? nullptr : found->get();
}

AnimationSO* GameTuning::FindAnimation(const std::string& name) const
{
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : found->second.get();
}
