// The voices behind every audio source and the arithmetic that turns them into output samples.
// Each source has one main voice (Play, possibly looping) and any number of overlapping one-shot
// voices; the source's volume and pitch apply to all of them. The mixer itself knows no thread:
// the SDL device calls Mix from its audio callback under SDL's device lock, the null device only
// calls Advance to keep the voices in step with the game clock.
#pragma once

#include "engine/audio_clip.h"
#include "engine/vorbis_stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    struct Voice {
        const AudioClip* clip = nullptr;
        // In frames of the clip; fractional because pitch resamples.
        double position = 0;
        float gain = 1;
        bool loop = false;
        // The decoder of a streamed clip, opened when the voice starts; none for decoded clips.
        std::unique_ptr<VorbisStream> stream = nullptr;
    };

    // The voice of a clip at a position in seconds; a streamed clip's decoder is opened here, and
    // a voice without a clip (its file cannot be decoded) is returned when that fails.
    static Voice StartVoice(const AudioClip& clip, double seconds, float gain, bool loop);
    // Adds `frames` output frames of the voice at volume x gain and the given pitch into the
    // interleaved stereo buffer, with linear interpolation between clip frames. Returns false
    // once a voice that does not loop has passed its last frame.
    static bool MixVoice(Voice& voice, float volume, float pitch, float* out, int frames);
    // Moves the voice on by `frames` output frames without producing sound.
    static bool AdvanceVoice(Voice& voice, float pitch, std::int64_t frames);
    // Soft limit: samples up to the knee pass unchanged, louder ones bend toward 1 and never
    // exceed it, so many overlapping effects distort gently instead of wrapping.
    static void Limit(float* samples, int count);
    static constexpr float kLimiterKnee = 0.9f;

    int AddSource();
    void RemoveSource(int source);

    void Play(int source, const AudioClip& clip, bool loop);
    void PlayOneShot(int source, const AudioClip& clip, float volumeScale);
    // Returns whether anything was sounding (or paused) on the source.
    bool Stop(int source);
    // Returns whether the paused state changed.
    bool SetPaused(int source, bool paused);
    void SetVolume(int source, float volume);
    void SetPitch(int source, float pitch);
    float Volume(int source) const { return At(source).volume; }
    float Pitch(int source) const { return At(source).pitch; }

    // The main voice is sounding: started, not ended, not paused.
    bool IsPlaying(int source) const;
    // The main voice's position, or where the next Play will start.
    double Time(int source) const;
    // Moves a sounding main voice and is where the next Play starts, so "set the time, then
    // play" works whether or not the source was already playing.
    void SetTime(int source, double seconds);

    // Overwrites `frames` interleaved stereo frames with the sum of every sounding voice.
    void Mix(float* out, int frames);
    void Advance(std::int64_t frames);

    int SoundingVoices() const;

private:
    struct Source {
        bool used = false;
        float volume = 1;
        float pitch = 1;
        bool paused = false;
        bool hasMain = false;
        Voice main;
        double startSeconds = 0;
        std::vector<Voice> oneShots;
    };

    Source& At(int source);
    const Source& At(int source) const;

    std::vector<Source> sources;
};

} // namespace engine
