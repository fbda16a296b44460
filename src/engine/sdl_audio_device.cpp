/*
 * Opens SDL's default output and lets the mixer fill its buffers from the audio callback. The
 * constructor records how far it got in `subsystemStarted`, `device` and `openError`. The other
 * methods act on that record, so an object whose open failed can still be called and destroyed.
 */
#include "engine/sdl_audio_device.h"

#include "engine/log.h"
#include "engine/null_audio_device.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError = SDL_GetError();
        return;
    }
    subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware wants, the mixer stays simple.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        openError = SDL_GetError();
        return;
    }
    // SDL opens a device paused; the callback starts asking for sound only after this.
    SDL_PauseAudioDevice(device, 0);
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Closing comes first: it ends the callbacks, which hold a pointer to this object, before the
    // subsystem they run on is let go.
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrFallback()
{
    auto sdl = std::make_unique<SdlAudioDevice>();
    if (sdl->IsOpen()) {
        return sdl;
    }
    Log::Warning("No audio device could be opened (" + sdl->OpenError() + "); playing silently");
    return std::make_unique<NullAudioDevice>();
}

void SdlAudioDevice::SetSuspended(bool suspended)
{
    if (device != 0) {
        SDL_PauseAudioDevice(device, suspended ? 1 : 0);
    }
}

void SdlAudioDevice::BeginAccess()
{
    if (device != 0) {
        SDL_LockAudioDevice(device);
    }
}

void SdlAudioDevice::EndAccess()
{
    if (device != 0) {
        SDL_UnlockAudioDevice(device);
    }
}

void SdlAudioDevice::Callback(void* userdata, Uint8* stream, int length)
{
    auto* self = static_cast<SdlAudioDevice*>(userdata);
    // `length` counts bytes and a frame is one float per channel, so 8192 bytes of stereo are 1024
    // frames.
    const int frames = length / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    self->Mixer().Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
