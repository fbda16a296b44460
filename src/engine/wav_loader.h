// Loads a WAV file into a float clip. Short sounds are converted to the mixer's format (48 kHz,
// stereo) so the mixer never resamples them while it plays; long ones (music) keep the file's own
// rate and channels, which the mixer resamples on the fly, so a minute of mono music stays a few
// megabytes instead of twenty.
#pragma once

#include "engine/audio_clip.h"

#include <memory>
#include <string>

namespace engine {

// Files longer than this many seconds keep their own rate and channels.
inline constexpr float kConvertedWavMaxSeconds = 10.0f;

// nullptr and an error line naming the file when it is missing or not a WAV SDL can read. The
// clip is named after the file without folder and extension ("click_forward").
std::unique_ptr<AudioClip> LoadWav(const std::string& path,
                                   float convertedMaxSeconds = kConvertedWavMaxSeconds);

} // namespace engine
