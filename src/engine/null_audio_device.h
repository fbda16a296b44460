// The device of headless runs and tests: it mixes nothing, but its voices advance with the game
// clock (so playback positions, loops and the end of a clip behave as they would with sound) and
// it keeps a record of every play, stop and pause for tests to read.
#pragma once

#include "engine/audio_device.h"

#include <cstdint>
#include <vector>

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    NullAudioDevice();

    const std::vector<AudioPlayRecord>& Records() const { return records; }
    void ClearRecords() { records.clear(); }

protected:
    void BeginAccess() override;
    void EndAccess() override {}
    void OnRecord(const AudioPlayRecord& record) override { records.push_back(record); }

private:
    std::int64_t ClockFrames() const;

    std::vector<AudioPlayRecord> records;
    std::int64_t framesKept;
    std::int64_t frameCountKept;
};

} // namespace engine
