// How a fuzz input stands for the tuning: its first byte picks one of the tuning files and the
// rest replaces that file's text; the other files keep their authored text. Shared by the tuning
// fuzzer and the test that reads its kept corpus again.
#pragma once

#include "engine/audio_clip.h"
#include "exercises/tuning_loader.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace tuning_input {

inline const TuningTexts& AuthoredTexts()
{
    static const TuningTexts texts = [] {
        TuningTexts read;
        for (const char* file : kTuningFiles) {
            std::ifstream in(std::string(FS_SOURCE_ASSETS) + "/" + file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            read[file] = text.str();
        }
        return read;
    }();
    return texts;
}

inline TuningTexts FromBytes(std::string_view bytes)
{
    TuningTexts texts = AuthoredTexts();
    if (!bytes.empty()) {
        const std::size_t file =
            static_cast<unsigned char>(bytes.front()) % std::size(kTuningFiles);
        texts[kTuningFiles[file]] = std::string(bytes.substr(1));
    }
    return texts;
}

// Every clip path resolves to one silent clip: the reader, not the sound files, is under test.
inline TuningLoadResult Read(std::string_view bytes)
{
    static const engine::AudioClip silence;
    return ReadGameTuning(
        FromBytes(bytes), [](const std::string&) { return &silence; }, 12);
}

} // namespace tuning_input
