// Where audio sources find the device they play through. The application installs the SDL device
// (or the null one it falls back on); until then, and in tests that install none, a null device
// keeps time silently. Tests install their own with AudioScope.
#pragma once

namespace engine {

class AudioDevice;

class Audio {
public:
    static AudioDevice& Device();
    // nullptr restores the built-in null device.
    static void SetDevice(AudioDevice* device);
    // Called by a device as it goes away, so the static never dangles.
    static void Forget(const AudioDevice* device);
};

// Installs a device for the lifetime of the scope and restores the previous one.
class AudioScope {
public:
    explicit AudioScope(AudioDevice& device);
    ~AudioScope();
    AudioScope(const AudioScope&) = delete;
    AudioScope& operator=(const AudioScope&) = delete;

private:
    AudioDevice* previous;
};

} // namespace engine
