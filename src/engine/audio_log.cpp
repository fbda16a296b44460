/*
 * Formats each record as one line of text and appends it to the file, if one is open.
 */
#include "engine/audio_log.h"

#include "engine/log.h"
#include "engine/number_text.h"

#include <charconv>

namespace engine {

namespace {

std::string Fixed(double value)
{
    return NumberText(value, std::chars_format::fixed, 3);
}

} // namespace

bool AudioLog::Open(const std::string& path)
{
    file.open(path, std::ios::app);
    if (!file.is_open()) {
        Log::Error("Cannot open the audio log " + path);
        return false;
    }
    return true;
}

void AudioLog::Write(const AudioPlayRecord& record)
{
    if (file.is_open()) {
        file << Line(record) << '\n';
        // Flushed line by line, so that the file can be read during the run and keeps its lines if
        // the run ends abruptly.
        file.flush();
    }
}

std::string AudioLog::Line(const AudioPlayRecord& record)
{
    // The dash keeps the third field filled when a record names no clip.
    const std::string clip = record.clip.empty() ? "-" : record.clip;
    return Fixed(record.gameTime) + ' ' + record.what + ' ' + clip +
           " source=" + std::to_string(record.source) + " volume=" + Fixed(record.volume) +
           " pitch=" + Fixed(record.pitch);
}

} // namespace engine
