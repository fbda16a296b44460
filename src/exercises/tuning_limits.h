// The limits the exercise generators rely on but never check while a child plays: a range that
// cannot be drawn from, a subtraction that can never be found, or a result too long for the
// answer boxes or buttons would hang or break a session, so the tuning is rejected at start-up
// instead.
#pragma once

#include "exercises/game_settings_so.h"

#include <cstdint>
#include <optional>
#include <string>

// The largest number an answer box holds (three digits).
inline constexpr int64_t kAnswerBoxMax = 999;

// The first violated limit as "field.path: what is wrong", or nullopt when the settings are
// playable. barCapacity is the number of divisions the representation bar can show.
std::optional<std::string> FindTuningLimitViolation(const GameSettingsSO& settings,
                                                    int32_t barCapacity);
