// Plays a long Ogg Vorbis clip (music) without decoding it all: each voice that plays it has its
// own decoder, which decodes a small block of frames around the one asked for and seeks when the
// voice jumps (a loop back to the start, a new playback position). A minute of music then costs
// its compressed file on disk and a few kilobytes in memory. The mixer asks from the audio thread;
// one stream serves one voice, so it needs no lock of its own.
#pragma once

#include "engine/audio_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace engine {

class VorbisStream {
    // Only Open makes a stream: the key to the constructor is private.
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    static constexpr int kBlockFrames = 2048;

    // A clip that names the file instead of holding samples: nothing is read until it plays.
    // nullptr and an error line when the path names no regular file. Named after the file
    // without folder and extension ("menu_music").
    static std::unique_ptr<AudioClip> Clip(const std::string& path);
    // Reads the file's headers; nullptr and an error line when it is no Ogg Vorbis file.
    static std::unique_ptr<VorbisStream> Open(const std::string& path);

    explicit VorbisStream(OpenKey);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int SampleRate() const { return sampleRate; }
    std::int64_t Frames() const { return frames; }
    // The sample of the channel at the frame (a mono file answers for every channel); silence
    // outside the clip or where the file cannot be decoded.
    float Sample(std::int64_t frame, int channel)
    {
        if (frame < blockStart || frame >= blockStart + blockFrames) {
            Decode(frame);
        }
        const std::int64_t offset = frame - blockStart;
        if (offset < 0 || offset >= blockFrames) {
            return 0.0f;
        }
        const int from = channel < channels ? channel : channels - 1;
        return block[static_cast<std::size_t>(offset * channels + from)];
    }

private:
    // Fills the block with the frames from `frame` on, seeking first unless the decoder is
    // already there.
    void Decode(std::int64_t frame);

    std::unique_ptr<OggVorbis_File> file;
    int sampleRate = 0;
    int channels = 1;
    std::int64_t frames = 0;
    // Where the decoder stands, so playing straight on never seeks.
    std::int64_t decoderFrame = 0;
    std::vector<float> block;
    std::int64_t blockStart = 0;
    std::int64_t blockFrames = 0;
};

} // namespace engine
