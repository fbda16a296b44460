/*
 * Turns sources and their voices into stereo output. Play and PlayOneShot build voices through
 * StartVoice; Mix then adds each voice of the unpaused sources into one buffer and limits the sum,
 * while Advance walks the same voices without sound. Both move positions by Step and end voices by
 * Wrap, so a voice lasts equally long either way. A main voice counts only while hasMain is set,
 * and a one-shot lives until it is erased from its source's list.
 */
#include "engine/audio_mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Samples are interleaved, so 96000 samples in 2 channels are 48000 frames. Without channels the
// answer is 0, which avoids a division by zero.
std::int64_t ClipFrames(const AudioClip& clip)
{
    return clip.channels > 0 ? static_cast<std::int64_t>(clip.samples.size()) / clip.channels : 0;
}

int VoiceRate(const AudioMixer::Voice& voice)
{
    return voice.stream ? voice.stream->SampleRate() : voice.clip->sampleRate;
}

std::int64_t VoiceFrames(const AudioMixer::Voice& voice)
{
    return voice.stream ? voice.stream->Frames() : ClipFrames(*voice.clip);
}

// Clip frames to move per output frame: a 44100 Hz clip moves 0.91875 at pitch 1 and 1.8375 at
// pitch 2.
double Step(const AudioMixer::Voice& voice, float pitch)
{
    return static_cast<double>(pitch) * VoiceRate(voice) / AudioMixer::kSampleRate;
}

// Brings the position back inside the clip; false when a one-time voice has run out.
bool Wrap(AudioMixer::Voice& voice, std::int64_t clipFrames)
{
    if (voice.position < static_cast<double>(clipFrames)) {
        return true;
    }
    // An empty clip ends even when looping, since fmod by zero would give a position that is not a
    // number.
    if (!voice.loop || clipFrames == 0) {
        return false;
    }
    // The overshoot is kept so that loops stay in time: position 1003.5 in a clip of 1000 frames
    // becomes 3.5.
    voice.position = std::fmod(voice.position, static_cast<double>(clipFrames));
    return true;
}

// The mixing loop over a way to read one channel of one frame: the decoded samples, or the
// voice's stream.
template <class Read>
bool MixFrames(AudioMixer::Voice& voice, float gain, double step, float* out, int frames,
               Read&& read)
{
    const std::int64_t clipFrames = VoiceFrames(voice);
    for (int f = 0; f < frames; ++f) {
        if (!Wrap(voice, clipFrames)) {
            return false;
        }
        const auto here = static_cast<std::int64_t>(voice.position);
        // The fraction weighs the two neighbouring frames: at position 10.25 the output is three
        // quarters frame 10 and one quarter frame 11.
        const float t = static_cast<float>(voice.position - static_cast<double>(here));
        std::int64_t next = here + 1;
        if (next >= clipFrames) {
            // The last frame blends into the first when looping, which avoids a jump at the seam;
            // otherwise it blends with itself, so nothing is read past the end.
            next = voice.loop ? 0 : here;
        }
        for (int c = 0; c < AudioMixer::kChannels; ++c) {
            const float a = read(here, c);
            const float b = read(next, c);
            out[f * AudioMixer::kChannels + c] += (a + (b - a) * t) * gain;
        }
        voice.position += step;
    }
    // Checked again after the last step, so a voice that ends exactly with this block is reported
    // now and not one block later.
    return Wrap(voice, clipFrames);
}

} // namespace

AudioMixer::Voice AudioMixer::StartVoice(const AudioClip& clip, double seconds, float gain,
                                         bool loop)
{
    Voice voice{&clip, 0, gain, loop, nullptr};
    if (clip.IsStreamed()) {
        voice.stream = VorbisStream::Open(clip.streamPath);
        if (!voice.stream) {
            // The null clip is the sign of failure that Play and PlayOneShot test for.
            return Voice{};
        }
    }
    // Set only after the stream is open, because a streamed voice takes its rate from the decoder.
    voice.position = seconds * VoiceRate(voice);
    return voice;
}

bool AudioMixer::MixVoice(Voice& voice, float volume, float pitch, float* out, int frames)
{
    const float gain = volume * voice.gain;
    const double step = Step(voice, pitch);
    if (VorbisStream* stream = voice.stream.get()) {
        return MixFrames(voice, gain, step, out, frames,
                         [stream](std::int64_t frame, int c) { return stream->Sample(frame, c); });
    }
    const AudioClip& clip = *voice.clip;
    return MixFrames(voice, gain, step, out, frames, [&clip](std::int64_t frame, int c) {
        // A mono clip feeds both outputs from its only channel; of a clip with more than two, the
        // first two are heard.
        const int from = std::min(c, clip.channels - 1);
        return clip.samples[static_cast<std::size_t>(frame * clip.channels + from)];
    });
}

bool AudioMixer::AdvanceVoice(Voice& voice, float pitch, std::int64_t frames)
{
    // One multiplication covers the whole span, however many loops it contains, as Wrap takes them
    // all off at once.
    voice.position += Step(voice, pitch) * static_cast<double>(frames);
    return Wrap(voice, VoiceFrames(voice));
}

void AudioMixer::Limit(float* samples, int count)
{
    constexpr float headroom = 1.0f - kLimiterKnee;
    for (int i = 0; i < count; ++i) {
        const float magnitude = std::fabs(samples[i]);
        if (magnitude > kLimiterKnee) {
            // tanh starts with slope 1, so the curve leaves the knee without a kink. A sample of
            // 1.2 is 0.3 over the knee, or 3 headrooms, and becomes 0.9 + 0.1 * tanh(3), about
            // 0.9995.
            const float bent =
                kLimiterKnee + headroom * std::tanh((magnitude - kLimiterKnee) / headroom);
            samples[i] = std::copysign(bent, samples[i]);
        }
    }
}

int AudioMixer::AddSource()
{
    // Freed slots are reused and never erased, because callers hold indices that must not shift.
    auto free =
        std::find_if(sources.begin(), sources.end(), [](const Source& s) { return !s.used; });
    if (free == sources.end()) {
        free = sources.emplace(sources.end());
    }
    *free = Source{};
    free->used = true;
    // Effects overlap a handful at a time; keep their growth off the audio callback's path.
    free->oneShots.reserve(8);
    return static_cast<int>(free - sources.begin());
}

void AudioMixer::RemoveSource(int source)
{
    At(source) = Source{};
}

void AudioMixer::Play(int source, const AudioClip& clip, bool loop)
{
    Source& s = At(source);
    // Uses up the start time left by SetTime: it is cleared below, so the Play after this one
    // begins at 0.
    s.main = StartVoice(clip, s.startSeconds, 1, loop);
    s.hasMain = s.main.clip != nullptr;
    s.paused = false;
    s.startSeconds = 0;
}

void AudioMixer::PlayOneShot(int source, const AudioClip& clip, float volumeScale)
{
    Voice voice = StartVoice(clip, 0, volumeScale, false);
    if (voice.clip) {
        At(source).oneShots.push_back(std::move(voice));
    }
}

bool AudioMixer::Stop(int source)
{
    Source& s = At(source);
    const bool sounding = s.hasMain || !s.oneShots.empty();
    // Closes a streamed clip's file and decoder now rather than at the next Play.
    s.main = Voice{};
    s.hasMain = false;
    s.paused = false;
    s.startSeconds = 0;
    s.oneShots.clear();
    return sounding;
}

bool AudioMixer::SetPaused(int source, bool paused)
{
    Source& s = At(source);
    const bool changed = s.paused != paused;
    // Pausing holds the one-shots as well, since Mix and Advance skip the whole source.
    s.paused = paused;
    return changed;
}

void AudioMixer::SetVolume(int source, float volume)
{
    At(source).volume = volume;
}

void AudioMixer::SetPitch(int source, float pitch)
{
    At(source).pitch = pitch;
}

bool AudioMixer::IsPlaying(int source) const
{
    const Source& s = At(source);
    return s.hasMain && !s.paused;
}

double AudioMixer::Time(int source) const
{
    const Source& s = At(source);
    return s.hasMain ? s.main.position / VoiceRate(s.main) : s.startSeconds;
}

void AudioMixer::SetTime(int source, double seconds)
{
    Source& s = At(source);
    const double clamped = std::max(0.0, seconds);
    s.startSeconds = clamped;
    if (!s.hasMain) {
        return;
    }
    s.main.position = clamped * VoiceRate(s.main);
    // Seeking past the end wraps a looping voice and ends any other: 12 seconds into a 10 second
    // clip is either 2 seconds or silence.
    s.hasMain = Wrap(s.main, VoiceFrames(s.main));
}

void AudioMixer::Mix(float* out, int frames)
{
    // The voices add to the buffer, so it must start from silence.
    std::fill(out, out + frames * kChannels, 0.0f);
    for (Source& s : sources) {
        if (!s.used || s.paused) {
            continue;
        }
        if (s.hasMain) {
            s.hasMain = MixVoice(s.main, s.volume, s.pitch, out, frames);
        }
        // The predicate does the mixing: erase_if calls it once per voice, and a voice that runs
        // out is dropped after its last samples were added.
        std::erase_if(s.oneShots,
                      [&](Voice& v) { return !MixVoice(v, s.volume, s.pitch, out, frames); });
    }
    // Limited once, on the sum: voices below the knee can still exceed it together.
    Limit(out, frames * kChannels);
}

void AudioMixer::Advance(std::int64_t frames)
{
    for (Source& s : sources) {
        if (!s.used || s.paused) {
            continue;
        }
        if (s.hasMain) {
            s.hasMain = AdvanceVoice(s.main, s.pitch, frames);
        }
        std::erase_if(s.oneShots, [&](Voice& v) { return !AdvanceVoice(v, s.pitch, frames); });
    }
}

int AudioMixer::SoundingVoices() const
{
    int count = 0;
    for (const Source& s : sources) {
        if (s.used && !s.paused) {
            // Ended one-shots are already erased, so the list's size is the number still running.
            count += (s.hasMain ? 1 : 0) + static_cast<int>(s.oneShots.size());
        }
    }
    return count;
}

AudioMixer::Source& AudioMixer::At(int source)
{
    // as_const selects the const overload; without it this function would call itself.
    return const_cast<Source&>(std::as_const(*this).At(source));
}

const AudioMixer::Source& AudioMixer::At(int source) const
{
    // The index must come from AddSource and not have been removed since. The check disappears in
    // builds that define NDEBUG.
    assert(source >= 0 && static_cast<std::size_t>(source) < sources.size() &&
           sources[static_cast<std::size_t>(source)].used);
    return sources[static_cast<std::size_t>(source)];
}

} // namespace engine
