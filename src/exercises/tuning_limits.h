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

// After a right answer the activity waits this long before it takes the next one, so a countdown
// of T seconds holds at most T / kRightAnswerSeconds + 1 right answers.
inline constexpr float kRightAnswerSeconds = 1.0f;

// Limits of the global tuning. With them no reachable score or timer overflows: a perfect game,
// every answer right, scores pointsPerRight * (1 + 2 + ... + R) with the combo bonus, R right
// answers in the longest countdown.
inline constexpr int32_t kMaxGameSeconds = 1800;
inline constexpr int32_t kMaxPointsPerRight = 1000;
inline constexpr int32_t kMaxSkips = 100;
inline constexpr int32_t kMaxExercises1vs1 = 100;

constexpr int64_t LargestPerfectScore(int64_t pointsPerRight, int64_t gameSeconds)
{
    const int64_t rights =
        static_cast<int64_t>(static_cast<float>(gameSeconds) / kRightAnswerSeconds) + 1;
    return pointsPerRight * rights * (rights + 1) / 2;
}
static_assert(LargestPerfectScore(kMaxPointsPerRight, kMaxGameSeconds) <= INT32_MAX,
              "a perfect game at the limits must still fit a score");

// The first violated limit as "field.path: what is wrong", or nullopt when the settings are
// playable. barCapacity is the number of divisions the representation bar can show.
std::optional<std::string> FindTuningLimitViolation(const GameSettingsSO& settings,
                                                    int32_t barCapacity);
