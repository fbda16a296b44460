// A sound loaded once from assets/ and shared read-only by every source that plays it: either
// decoded (interleaved float samples, short effects) or streamed (music: only the file's path,
// which each voice that plays it decodes block by block, see VorbisStream).
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 2;
    std::vector<float> samples;
    std::string streamPath;

    bool IsStreamed() const { return !streamPath.empty(); }

    float LengthSeconds() const
    {
        return samples.empty()
                   ? 0.0f
                   : static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
    }
};

} // namespace engine
