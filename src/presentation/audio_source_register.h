// Sits next to a music source: on its first frame it gives the source its track and registers it
// with the audio manager under the track's identifier. The first registration of an identifier
// wins, so a scene that brings its own copy of a track cannot steal it from the running one.
#pragma once

#include "engine/audio_source.h"
#include "engine/component.h"
#include "presentation/audio_music_so.h"

class AudioSourceRegister : public engine::Component {
public:
    engine::AudioSource* audioSource = nullptr;
    const AudioMusicSO* musicEvent = nullptr;

protected:
    void Start() override;
};
