// One finished single-player run as the progress page and the export see it.
#pragma once

#include "exercises/activity_kind.h"

#include <cstdint>

struct RunRecord {
    ActivityKind kind = ActivityKind::REPRESENTA;
    // 0 for the typed answer, 1 for the multiple choice, as everywhere else in the game.
    int variant = 0;
    // When the run ended, in seconds since 1970 (UTC).
    std::int64_t playedAt = 0;
    int score = 0;
    int rightAnswers = 0;
    int wrongAnswers = 0;
    int skipsUsed = 0;
    // The countdown the run was played against.
    int lengthSeconds = 0;

    bool operator==(const RunRecord&) const = default;
};
