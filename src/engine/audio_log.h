// The optional audio log: one text line per play or music change, appended to a file so an
// automated run can be checked for what it would have sounded like.
#pragma once

#include "engine/audio_play_record.h"

#include <fstream>
#include <string>

namespace engine {

class AudioLog {
public:
    // Returns false (with an error line) when the file cannot be opened for appending.
    bool Open(const std::string& path);
    bool IsOpen() const { return file.is_open(); }
    void Write(const AudioPlayRecord& record);

    // "12.350 effect click_forward source=3 volume=0.800 pitch=1.000"; numbers ignore the locale.
    static std::string Line(const AudioPlayRecord& record);

private:
    std::ofstream file;
};

} // namespace engine
