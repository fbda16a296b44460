// One thing an audio device was asked to do that a listener would notice: an effect, a track
// starting or stopping, a pause. Headless runs and tests read these instead of listening.
#pragma once

#include <string>

namespace engine {

struct AudioPlayRecord {
    double gameTime = 0;
    // "effect", "music-play", "music-stop", "pause" or "unpause".
    std::string what;
    std::string clip;
    // The device's index of the source (AudioSource::DeviceIndex).
    int source = -1;
    float volume = 0;
    float pitch = 1;
};

} // namespace engine
