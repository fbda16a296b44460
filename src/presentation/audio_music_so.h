// A music record: one track and the identifier scene controllers ask for it by.
#pragma once

#include "engine/audio_clip.h"
#include "presentation/possible_musics.h"

#include <string>

struct AudioMusicSO {
    std::string name;
    // Owned by the resource cache that loaded it.
    const engine::AudioClip* audioClip = nullptr;
    PossibleMusics possibleMusic = PossibleMusics::MENU;
};
