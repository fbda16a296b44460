// A component that plays sound through the current audio device (engine::Audio): one main clip
// that can loop, be paused, repositioned and faded through its volume, plus overlapping one-shot
// plays for effects. Volume and pitch apply to everything the source sounds. A source falls
// silent when its object is deactivated or destroyed.
#pragma once

#include "engine/audio_clip.h"
#include "engine/component.h"

#include <cstdint>

namespace engine {

class AudioDevice;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip* Clip() const { return clip; }
    // A different clip stops what the main voice was playing.
    void SetClip(const AudioClip* value);
    float Volume() const { return volume; }
    // Clamped to [0, 1].
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    // Clamped to [kMinPitch, kMaxPitch]: resampling by more than that only makes noise.
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 4.0f;

    // Starts the clip from the position the last SetTime chose (0 without one, or after a Play or
    // Stop); a warning without a clip.
    void Play();
    // Silences the main voice and every one-shot; the position returns to 0.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying();
    // Seconds into the clip.
    float Time();
    void SetTime(float seconds);
    // Plays the clip once at volume x volumeScale, over whatever the source is already playing.
    void PlayOneShot(const AudioClip* oneShotClip, float volumeScale = 1);

    // How the device's records and log name this source.
    int DeviceIndex();

protected:
    void OnDisable() override { Stop(); }

private:
    // The current device, with this source registered on it (again, when the device changed).
    AudioDevice& Device();

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::uint64_t deviceSerial = 0;
    int deviceIndex = -1;
};

} // namespace engine
