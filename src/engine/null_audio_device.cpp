#include "engine/null_audio_device.h"

#include "engine/time.h"

#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice() : framesKept(ClockFrames()), frameCountKept(Time::FrameCount())
{
}

void NullAudioDevice::BeginAccess()
{
    // A new engine restarts the clock from 0; the voices then move on by the time since then.
    const std::int64_t now = ClockFrames();
    const bool restarted = now < framesKept || Time::FrameCount() < frameCountKept;
    const std::int64_t elapsed = restarted ? now : now - framesKept;
    if (elapsed > 0) {
        Mixer().Advance(elapsed);
    }
    framesKept = now;
    frameCountKept = Time::FrameCount();
}

void NullAudioDevice::OnRecord(const AudioPlayRecord& record)
{
    if (records.size() == kRecordsKept) {
        records.pop_front();
    }
    records.push_back(record);
}

std::int64_t NullAudioDevice::ClockFrames() const
{
    return std::llround(Time::GameTime() * AudioMixer::kSampleRate);
}

} // namespace engine
