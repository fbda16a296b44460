// The real output: SDL's default audio device at 48 kHz stereo float, fed by the mixer from SDL's
// audio callback. Requests from the game run under SDL's device lock, which the callback also
// holds, so the two threads never see a half-changed voice.
#pragma once

#include "engine/audio_device.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the device; check IsOpen. Prefer OpenOrFallback.
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    // The SDL device, or, when none opens (a sandbox, a machine without a sound card), one log
    // line and a null device: the game never fails to start over sound.
    static std::unique_ptr<AudioDevice> OpenOrFallback();

    bool IsOpen() const { return device != 0; }
    void SetSuspended(bool suspended) override;
    const std::string& OpenError() const { return openError; }

protected:
    void BeginAccess() override;
    void EndAccess() override;

private:
    static void Callback(void* userdata, Uint8* stream, int length);

    SDL_AudioDeviceID device = 0;
    bool subsystemStarted = false;
    std::string openError;
};

} // namespace engine
