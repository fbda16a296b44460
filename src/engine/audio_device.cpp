/*
 * Turns requests into mixer changes, each made between BeginAccess and EndAccess. Plays, and those
 * stops, pauses and unpauses for which the mixer returns true, then go through Note, which builds
 * a record, offers it to the log and hands it to the subclass. Volume, pitch and time changes
 * leave no record.
 */
#include "engine/audio_device.h"

#include "engine/audio.h"
#include "engine/time.h"

#include <atomic>

namespace engine {

namespace {

// Counts up from 1, so 0 is not given to a device.
std::uint64_t NextSerial()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

AudioDevice::AudioDevice() : serial(NextSerial()) {}

AudioDevice::~AudioDevice()
{
    Audio::Forget(this);
}

// The guard's destructor ends the access once the result is computed, and also if the change
// throws. The definition must stay above its callers, which need its deduced return type.
template <class Change> auto AudioDevice::Access(Change change)
{
    BeginAccess();
    struct End {
        AudioDevice& device;
        ~End() { device.EndAccess(); }
    } end{*this};
    return change(mixer);
}

int AudioDevice::AddSource()
{
    return Access([](AudioMixer& m) { return m.AddSource(); });
}

void AudioDevice::RemoveSource(int source)
{
    Access([source](AudioMixer& m) { m.RemoveSource(source); });
}

void AudioDevice::Play(int source, const AudioClip& clip, bool loop)
{
    const float volume = Access([&](AudioMixer& m) {
        m.Play(source, clip, loop);
        return m.Volume(source);
    });
    Note("music-play", &clip, source, volume);
}

void AudioDevice::PlayOneShot(int source, const AudioClip& clip, float volumeScale)
{
    const float volume = Access([&](AudioMixer& m) {
        m.PlayOneShot(source, clip, volumeScale);
        // The record holds the product: a source at 0.8 played with scale 0.5 is noted as 0.4.
        return m.Volume(source) * volumeScale;
    });
    Note("effect", &clip, source, volume);
}

void AudioDevice::Stop(int source)
{
    if (Access([source](AudioMixer& m) { return m.Stop(source); })) {
        Note("music-stop", nullptr, source, 0);
    }
}

void AudioDevice::Pause(int source)
{
    if (Access([source](AudioMixer& m) { return m.SetPaused(source, true); })) {
        Note("pause", nullptr, source, 0);
    }
}

void AudioDevice::UnPause(int source)
{
    if (Access([source](AudioMixer& m) { return m.SetPaused(source, false); })) {
        Note("unpause", nullptr, source, 0);
    }
}

void AudioDevice::SetVolume(int source, float volume)
{
    Access([=](AudioMixer& m) { m.SetVolume(source, volume); });
}

void AudioDevice::SetPitch(int source, float pitch)
{
    Access([=](AudioMixer& m) { m.SetPitch(source, pitch); });
}

bool AudioDevice::IsPlaying(int source)
{
    return Access([source](AudioMixer& m) { return m.IsPlaying(source); });
}

double AudioDevice::Time(int source)
{
    return Access([source](AudioMixer& m) { return m.Time(source); });
}

void AudioDevice::SetTime(int source, double seconds)
{
    Access([=](AudioMixer& m) { m.SetTime(source, seconds); });
}

bool AudioDevice::OpenLog(const std::string& path)
{
    return log.Open(path);
}

// Opens its own access to read the pitch, so call it only after the caller's access has ended, or
// the two would nest.
void AudioDevice::Note(const char* what, const AudioClip* clip, int source, float volume)
{
    const float pitch = Access([source](AudioMixer& m) { return m.Pitch(source); });
    // Time needs the namespace here because the member function of that name hides the class.
    const AudioPlayRecord record{
        engine::Time::GameTime(), what, clip ? clip->name : "", source, volume, pitch};
    log.Write(record);
    OnRecord(record);
}

} // namespace engine
