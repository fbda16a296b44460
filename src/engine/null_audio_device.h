// The device of headless runs and tests: it mixes nothing, but its voices advance with the game
// clock (so playback positions, loops and the end of a clip behave as they would with sound) and
// it keeps a record of the latest plays, stops and pauses for tests to read. Only the latest are
// kept so that a headless run that goes on for hours holds no more memory than a short one.
#pragma once

#include "engine/audio_device.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    // More than any test plays in one go; the oldest records give way to newer ones past it.
    static constexpr std::size_t kRecordsKept = 4096;

    NullAudioDevice();

    // The latest records, oldest first.
    const std::deque<AudioPlayRecord>& Records() const { return records; }
    void ClearRecords() { records.clear(); }

protected:
    void BeginAccess() override;
    void EndAccess() override {}
    void OnRecord(const AudioPlayRecord& record) override;

private:
    std::int64_t ClockFrames() const;

    std::deque<AudioPlayRecord> records;
    std::int64_t framesKept;
    std::int64_t frameCountKept;
};

} // namespace engine
