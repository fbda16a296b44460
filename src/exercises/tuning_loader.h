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

// barCapacity is the number of divisions the representation bar can show.
TuningLoadResult LoadGameTuning(const std::filesystem::path& assetsDir,
                                const AudioClipResolver& resolveClip, int32_t barCapacity);
