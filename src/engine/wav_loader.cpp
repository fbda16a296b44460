#include "engine/wav_loader.h"

#include "engine/asset_file.h"
#include "engine/audio_mixer.h"
#include "engine/log.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

// SDL_AudioStream keeps the last few input frames for its resampling filter until more arrive,
// so this much silence goes in after the sound before the stream is flushed.
constexpr int kTailPaddingFrames = 512;

// Owns the buffer from SDL_LoadWAV and frees it on every return path. Pass it by reference,
// because a copy would free the same data again.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// One frame holds a sample for each channel: 16-bit stereo takes 4 bytes.
int FrameBytes(const SDL_AudioSpec& spec)
{
    return SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
}

// 64 bits are needed because Convert multiplies this by a sample rate: a minute at 48000 Hz times
// 44100 is about 127 billion.
std::int64_t InputFrames(const SDL_AudioSpec& spec, const WavBuffer& wav)
{
    return static_cast<std::int64_t>(wav.length) / FrameBytes(spec);
}

// Converts to float at the clip's rate and channel count, which the caller has set.
bool Convert(const SDL_AudioSpec& spec, const WavBuffer& wav, AudioClip& clip)
{
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                           static_cast<Uint8>(clip.channels), clip.sampleRate));
    if (!stream) {
        return false;
    }
    // Filled with the format's own silence value, which is not zero for unsigned 8-bit samples.
    std::vector<Uint8> padding(static_cast<std::size_t>(kTailPaddingFrames * FrameBytes(spec)),
                               spec.silence);
    if (SDL_AudioStreamPut(stream.get(), wav.data, static_cast<int>(wav.length)) != 0 ||
        SDL_AudioStreamPut(stream.get(), padding.data(), static_cast<int>(padding.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return false;
    }
    // Rounds up so that the last partial frame is kept: 1001 frames from 44100 to 48000 Hz give
    // 1089.5, so 1090.
    const std::int64_t outputFrames =
        (InputFrames(spec, wav) * clip.sampleRate + spec.freq - 1) / spec.freq;
    std::vector<float> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                                 sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), converted.data(),
                                       static_cast<int>(converted.size() * sizeof(float)));
    if (got < 0) {
        return false;
    }
    // Cuts off the converted padding, which would otherwise lengthen the clip with silence.
    converted.resize(std::min(static_cast<std::size_t>(got) / sizeof(float),
                              static_cast<std::size_t>(outputFrames * clip.channels)));
    clip.samples = std::move(converted);
    return true;
}

// Long clips kept in their own format skip the stream: its buffers would triple the memory a
// minute of music needs while it loads.
bool WidenSamples(const SDL_AudioSpec& spec, const WavBuffer& wav, AudioClip& clip)
{
    // Returns before touching the clip, so the caller can go on to Convert.
    if (spec.format != AUDIO_S16SYS || clip.sampleRate != spec.freq ||
        clip.channels != spec.channels) {
        return false;
    }
    const std::size_t count = wav.length / sizeof(Sint16);
    clip.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Sint16 sample;
        // Copied bytewise because the buffer is only a byte array with no promised alignment for
        // Sint16.
        SDL_memcpy(&sample, wav.data + i * sizeof(Sint16), sizeof(sample));
        // Maps -32768 to exactly -1 and 32767 to just under 1.
        clip.samples[i] = static_cast<float>(sample) / 32768.0f;
    }
    return true;
}

} // namespace

std::unique_ptr<AudioClip> LoadWav(const std::string& path, float convertedMaxSeconds)
{
    if (const std::optional<std::string> problem = AssetFile::Problem(path)) {
        Log::Error("Cannot load the sound " + path + ": " + *problem);
        return nullptr;
    }
    SDL_AudioSpec spec{};
    WavBuffer wav;
    if (!SDL_LoadWAV(path.c_str(), &spec, &wav.data, &wav.length)) {
        Log::Error("Cannot load the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::filesystem::path(path).stem().string();
    const bool keepFormat = static_cast<double>(InputFrames(spec, wav)) >
                            static_cast<double>(convertedMaxSeconds) * spec.freq;
    clip->sampleRate = keepFormat ? spec.freq : AudioMixer::kSampleRate;
    // A mono effect stays mono: the mixer feeds it to both sides, and stereo copies of the effects
    // would double the largest decoded sound data the game keeps.
    clip->channels = std::min<int>(spec.channels, AudioMixer::kChannels);
    if (!WidenSamples(spec, wav, *clip) && !Convert(spec, wav, *clip)) {
        Log::Error("Cannot convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    return clip;
}

} // namespace engine
