// Loads a WAV file into a clip at the mixer's format (48 kHz, stereo, float), so the mixer never
// converts while it plays.
#pragma once

#include "engine/audio_clip.h"

#include <memory>
#include <string>

namespace engine {

// nullptr and an error line naming the file when it is missing or not a WAV SDL can read. The
// clip is named after the file without folder and extension ("click_forward").
std::unique_ptr<AudioClip> LoadWav(const std::string& path);

} // namespace engine
