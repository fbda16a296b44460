// The output every AudioSource plays through. The device owns the mixer's voices and turns each
// request into a mixer change, a record of what a listener would notice and, when an audio log
// is open, a line in it. Subclasses decide how the mixer is reached: the SDL device keeps its
// audio thread out while a request runs, the null device brings the voices up to the game clock.
#pragma once

#include "engine/audio_clip.h"
#include "engine/audio_log.h"
#include "engine/audio_mixer.h"
#include "engine/audio_play_record.h"

#include <cstdint>
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Tells devices apart even when one is made where another was freed.
    std::uint64_t Serial() const { return serial; }

    int AddSource();
    void RemoveSource(int source);

    // The clips must outlive their voices: they belong to the resource cache for the whole run.
    void Play(int source, const AudioClip& clip, bool loop);
    void PlayOneShot(int source, const AudioClip& clip, float volumeScale);
    void Stop(int source);
    void Pause(int source);
    void UnPause(int source);
    void SetVolume(int source, float volume);
    void SetPitch(int source, float pitch);
    bool IsPlaying(int source);
    double Time(int source);
    void SetTime(int source, double seconds);

    // Holds all output while the game is away (its window hidden), every voice keeping its place,
    // and lets it go on from there. A device that follows the game clock has nothing to hold: the
    // clock stands still meanwhile.
    virtual void SetSuspended(bool) {}

    // Appends one line per play and music change to the file from now on.
    bool OpenLog(const std::string& path);

protected:
    AudioDevice();

    // Brackets every use of the mixer.
    virtual void BeginAccess() = 0;
    virtual void EndAccess() = 0;
    virtual void OnRecord(const AudioPlayRecord&) {}

    AudioMixer& Mixer() { return mixer; }

private:
    template <class Change> auto Access(Change change);
    void Note(const char* what, const AudioClip* clip, int source, float volume);

    AudioMixer mixer;
    AudioLog log;
    std::uint64_t serial;
};

} // namespace engine
