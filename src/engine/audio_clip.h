// A decoded sound: interleaved float samples at the mixer's rate, loaded once from assets/ and
// shared read-only by every source that plays it.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 2;
    std::vector<float> samples;

    float LengthSeconds() const
    {
        return samples.empty()
                   ? 0.0f
                   : static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
    }
};

} // namespace engine
