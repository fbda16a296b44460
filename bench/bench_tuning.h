// The authored tuning as the benchmarks load it: the real records, with a silent stand-in for
// every clip, kept in `clips`, which must outlive the tuning. Aborts on a broken installation.
#pragma once

#include "engine/audio_clip.h"
#include "exercises/game_tuning.h"

#include <memory>
#include <vector>

std::unique_ptr<GameTuning> LoadBenchTuning(std::vector<std::unique_ptr<engine::AudioClip>>& clips);
