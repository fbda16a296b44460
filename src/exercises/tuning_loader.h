// Reads the authored tuning records from assets/Tuning/ once at start-up: sound effects, music,
// animations, the global settings, the seven activity descriptions and the timing of the
// selector's buttons. Any problem (a missing file, malformed XML, a missing or misspelt field, an
// unknown reference, a limit the generators rely on) rejects the whole installation with one
// message naming the file, record and field.
#pragma once

#include "engine/audio_clip.h"
#include "exercises/game_tuning.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

// Resolves a clip path relative to assets/ ("Sounds/click_forward.wav"); nullptr when the clip
// cannot be loaded. The clips it returns must outlive the tuning.
using AudioClipResolver = std::function<const engine::AudioClip*(const std::string& relativePath)>;

struct TuningLoadResult {
    // Null exactly when error is set.
    std::unique_ptr<GameTuning> tuning;
    // "assets/Tuning/GameSettings.xml: addSubstractActivitySettings.maxNum: must be ...".
    std::string error;
};

// The tuning files under assets/, in the order they are read: effects first, since animations
// refer to effects and the settings to animations.
inline constexpr const char* kTuningFiles[] = {
    "Tuning/AudioEffects.xml", "Tuning/Music.xml",      "Tuning/Animations.xml",
    "Tuning/GameSettings.xml", "Tuning/Activities.xml", "Tuning/SelectorButtons.xml"};

// The text of each tuning file by its path under assets/ ("Tuning/GameSettings.xml").
using TuningTexts = std::map<std::string, std::string>;

// Reads the records from texts in memory, so that a fuzzer can drive the reader; a file missing
// from texts is an error. barCapacity is the number of divisions the representation bar can show.
TuningLoadResult ReadGameTuning(const TuningTexts& texts, const AudioClipResolver& resolveClip,
                                int32_t barCapacity);
// Reads every tuning file under assetsDir, refusing any that is not a regular file, then the
// records as ReadGameTuning does.
TuningLoadResult LoadGameTuning(const std::filesystem::path& assetsDir,
                                const AudioClipResolver& resolveClip, int32_t barCapacity);
