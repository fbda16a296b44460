// What the progress page shows for one kind and variant: the best score, the last runs, the share
// of right answers and when it was last played, taken from the history of finished runs.
#pragma once

#include "data/run_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct KindProgress {
    ActivityKind kind = ActivityKind::REPRESENTA;
    int variant = 0;
    int best = 0;
    int rightAnswers = 0;
    int wrongAnswers = 0;
    std::int64_t lastPlayed = 0;
    // The last runs, oldest first.
    std::vector<RunRecord> recent;

    // Right answers among all answers given, in whole percent; none before any answer.
    std::optional<int> RightPercent() const;

    // One entry per kind and variant that has runs, in the order of the kinds and then the
    // variants, so each keeps its place on the page; each keeps its last `recentCount` runs.
    static std::vector<KindProgress> Summarize(const std::vector<RunRecord>& runs,
                                               std::size_t recentCount);
};
