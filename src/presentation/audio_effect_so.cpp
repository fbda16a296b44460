/*
 * Picks one clip at random. Range must exclude its upper bound here, since size() itself would
 * index past the end.
 */
#include "presentation/audio_effect_so.h"

#include "engine/log.h"
#include "engine/random.h"

const engine::AudioClip* AudioEffectSO::GetAudioClip() const
{
    if (audioClips.empty()) {
        engine::Log::Warning("Audio effect does not have audio clip: " + name);
        return nullptr;
    }
    const int index = engine::Random::Range(0, static_cast<int>(audioClips.size()));
    return audioClips[static_cast<std::size_t>(index)];
}
