// A sound effect attached to a point of an animation's progress (0..1, not seconds). The played
// flag is run-time state of the shared animation record, reset at the start of every run.
#pragma once

class AudioEffectSO;

struct SoundOnTimeAnim {
    float time = 0;
    const AudioEffectSO* audioEffectSO = nullptr;
    bool hasAlreadyBeenPlayed = false;
};
