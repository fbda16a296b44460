/*
 * Holds the installed device as an unowned pointer, with a null device standing in while none is
 * set.
 */
#include "engine/audio.h"

#include "engine/null_audio_device.h"

namespace engine {

namespace {

AudioDevice*& Installed()
{
    static AudioDevice* installed = nullptr;
    return installed;
}

} // namespace

AudioDevice& Audio::Device()
{
    static NullAudioDevice fallback;
    AudioDevice* installed = Installed();
    return installed ? *installed : fallback;
}

void Audio::SetDevice(AudioDevice* device)
{
    Installed() = device;
}

void Audio::Forget(const AudioDevice* device)
{
    // A device that is not the installed one must not unseat the current one.
    if (Installed() == device) {
        Installed() = nullptr;
    }
}

// Saves the raw pointer rather than Device(), so that "none installed" is restored as such.
AudioScope::AudioScope(AudioDevice& device) : previous(Installed())
{
    Audio::SetDevice(&device);
}

AudioScope::~AudioScope()
{
    Audio::SetDevice(previous);
}

} // namespace engine
