// What the audio callback costs: one second of output mixed from eight sources, in the block size
// the SDL device asks for.
#include "engine/audio_mixer.h"
#include "engine/vorbis_stream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBlockFrames = 1024;

engine::AudioClip Tone(float frequency)
{
    engine::AudioClip clip;
    const int frames = engine::AudioMixer::kSampleRate * 2;
    clip.samples.resize(static_cast<std::size_t>(frames * clip.channels));
    for (int i = 0; i < frames; ++i) {
        const float value = 0.2f * std::sin(6.2831853f * frequency * static_cast<float>(i) /
                                            engine::AudioMixer::kSampleRate);
        clip.samples[static_cast<std::size_t>(i * 2)] = value;
        clip.samples[static_cast<std::size_t>(i * 2 + 1)] = value;
    }
    return clip;
}

// Two looping tracks (a cross-fade) and six effect sources; state.range(0) != 0 pitches the
// sources away from 1 so every voice resamples.
void BM_MixOneSecondOfEightSources(benchmark::State& state)
{
    const bool pitched = state.range(0) != 0;
    std::vector<engine::AudioClip> clips;
    for (int i = 0; i < 8; ++i) {
        clips.push_back(Tone(220.0f * static_cast<float>(i + 1)));
    }
    engine::AudioMixer mixer;
    for (int i = 0; i < 8; ++i) {
        const int source = mixer.AddSource();
        mixer.SetVolume(source, 0.5f);
        mixer.SetPitch(source, pitched ? 0.8f + 0.07f * static_cast<float>(i) : 1.0f);
        mixer.Play(source, clips[static_cast<std::size_t>(i)], true);
    }
    std::vector<float> block(kBlockFrames * engine::AudioMixer::kChannels);
    for (auto _ : state) {
        for (int done = 0; done < engine::AudioMixer::kSampleRate; done += kBlockFrames) {
            mixer.Mix(block.data(), kBlockFrames);
            benchmark::DoNotOptimize(block.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * engine::AudioMixer::kSampleRate);
}
BENCHMARK(BM_MixOneSecondOfEightSources)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One second of the menu music as the callback mixes it: streamed from its Ogg Vorbis file
// (argument 1, decoding as it goes) or, as it used to be, from the whole track decoded into memory
// first (argument 0). "music KiB" is what the track keeps in memory while it plays, beyond the
// decoder's own state.
void BM_MixOneSecondOfTheMenuMusic(benchmark::State& state)
{
    const bool streamed = state.range(0) != 0;
    const std::unique_ptr<engine::AudioClip> clip =
        engine::VorbisStream::Clip(std::string(FS_SOURCE_ASSETS) + "/Sounds/menu_music.ogg");
    engine::AudioClip decoded;
    if (!streamed) {
        std::unique_ptr<engine::VorbisStream> whole = engine::VorbisStream::Open(clip->streamPath);
        decoded.sampleRate = whole->SampleRate();
        decoded.channels = 1;
        for (std::int64_t frame = 0; frame < whole->Frames(); ++frame) {
            decoded.samples.push_back(whole->Sample(frame, 0));
        }
    }
    engine::AudioMixer mixer;
    const int source = mixer.AddSource();
    mixer.Play(source, streamed ? *clip : decoded, true);
    std::vector<float> block(kBlockFrames * engine::AudioMixer::kChannels);
    for (auto _ : state) {
        for (int done = 0; done < engine::AudioMixer::kSampleRate; done += kBlockFrames) {
            mixer.Mix(block.data(), kBlockFrames);
            benchmark::DoNotOptimize(block.data());
        }
    }
    state.counters["music KiB"] =
        static_cast<double>(streamed ? engine::VorbisStream::kBlockFrames * sizeof(float) / 1024
                                     : decoded.samples.size() * sizeof(float) / 1024);
}
BENCHMARK(BM_MixOneSecondOfTheMenuMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
