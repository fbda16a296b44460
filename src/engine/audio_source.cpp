/*
 * Forwards playback calls to the current audio device and keeps the settings that must survive a
 * change of device. Calls reach the device through Device(), which registers this source when the
 * device's serial differs from the remembered one and hands over volume and pitch. Playback itself
 * is not carried over, so a clip that was sounding on the old device has to be played again.
 */
#include "engine/audio_source.h"

#include "engine/audio.h"
#include "engine/audio_device.h"
#include "engine/log.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource()
{
    // Only the device this source registered on knows its index; a replaced one is left alone.
    AudioDevice& current = Audio::Device();
    if (deviceIndex >= 0 && current.Serial() == deviceSerial) {
        current.RemoveSource(deviceIndex);
    }
}

void AudioSource::SetClip(const AudioClip* value)
{
    if (value != clip) {
        Stop();
        clip = value;
    }
}

void AudioSource::SetVolume(float value)
{
    volume = std::clamp(value, 0.0f, 1.0f);
    // Device() runs before the arguments are read, so deviceIndex is already the index on the
    // current device. The other forwarding calls rely on the same order.
    Device().SetVolume(deviceIndex, volume);
}

void AudioSource::SetPitch(float value)
{
    pitch = std::clamp(value, kMinPitch, kMaxPitch);
    Device().SetPitch(deviceIndex, pitch);
}

void AudioSource::Play()
{
    if (!clip) {
        Log::Warning("AudioSource has no clip to play", Name());
        return;
    }
    // The loop flag is handed over here; a later SetLoop only counts from the next Play.
    Device().Play(deviceIndex, *clip, loop);
}

void AudioSource::Stop()
{
    Device().Stop(deviceIndex);
}

void AudioSource::Pause()
{
    Device().Pause(deviceIndex);
}

void AudioSource::UnPause()
{
    Device().UnPause(deviceIndex);
}

bool AudioSource::IsPlaying()
{
    return Device().IsPlaying(deviceIndex);
}

float AudioSource::Time()
{
    return static_cast<float>(Device().Time(deviceIndex));
}

void AudioSource::SetTime(float seconds)
{
    Device().SetTime(deviceIndex, seconds);
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip, float volumeScale)
{
    if (!oneShotClip) {
        Log::Warning("PlayOneShot was given no clip", Name());
        return;
    }
    Device().PlayOneShot(deviceIndex, *oneShotClip, std::max(0.0f, volumeScale));
}

int AudioSource::DeviceIndex()
{
    Device();
    return deviceIndex;
}

AudioDevice& AudioSource::Device()
{
    AudioDevice& current = Audio::Device();
    if (current.Serial() != deviceSerial) {
        deviceSerial = current.Serial();
        deviceIndex = current.AddSource();
        current.SetVolume(deviceIndex, volume);
        current.SetPitch(deviceIndex, pitch);
    }
    return current;
}

} // namespace engine
