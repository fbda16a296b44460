#include "engine/wav_loader.h"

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

struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

bool Convert(const SDL_AudioSpec& spec, const WavBuffer& wav, AudioClip& clip)
{
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                           AudioMixer::kChannels, AudioMixer::kSampleRate));
    if (!stream) {
        return false;
    }
    const int inputFrameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    std::vector<Uint8> padding(static_cast<std::size_t>(kTailPaddingFrames * inputFrameBytes),
                               spec.silence);
    if (SDL_AudioStreamPut(stream.get(), wav.data, static_cast<int>(wav.length)) != 0 ||
        SDL_AudioStreamPut(stream.get(), padding.data(), static_cast<int>(padding.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return false;
    }
    const auto inputFrames = static_cast<std::int64_t>(wav.length) / inputFrameBytes;
    const std::int64_t outputFrames =
        (inputFrames * AudioMixer::kSampleRate + spec.freq - 1) / spec.freq;
    std::vector<float> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                                 sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), converted.data(),
                                       static_cast<int>(converted.size() * sizeof(float)));
    if (got < 0) {
        return false;
    }
    converted.resize(std::min(static_cast<std::size_t>(got) / sizeof(float),
                              static_cast<std::size_t>(outputFrames * AudioMixer::kChannels)));
    clip.samples = std::move(converted);
    return true;
}

} // namespace

std::unique_ptr<AudioClip> LoadWav(const std::string& path)
{
    SDL_AudioSpec spec{};
    WavBuffer wav;
    if (!SDL_LoadWAV(path.c_str(), &spec, &wav.data, &wav.length)) {
        Log::Error("Cannot load the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::filesystem::path(path).stem().string();
    clip->sampleRate = AudioMixer::kSampleRate;
    clip->channels = AudioMixer::kChannels;
    if (!Convert(spec, wav, *clip)) {
        Log::Error("Cannot convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    return clip;
}

} // namespace engine
