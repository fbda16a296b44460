// A sound-effect record: one or more interchangeable clips (one is picked at random per play so
// repeated clicks do not sound mechanical), with the volume and pitch to play them at.
#pragma once

#include "engine/audio_clip.h"

#include <string>
#include <vector>

class AudioEffectSO {
public:
    std::string name;
    // Clips are owned by the resource cache that loaded them.
    std::vector<const engine::AudioClip*> audioClips;
    float volume = 1;
    float pitch = 1;

    // Logs a warning and returns nullptr when the record has no clip.
    const engine::AudioClip* GetAudioClip() const;
};
