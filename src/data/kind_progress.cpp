/*
 * Folds a list of finished runs into one running total per kind and variant, and turns a total
 * into a percentage on demand. It sorts a copy of the runs, so the caller's list keeps its order.
 */
#include "data/kind_progress.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

std::optional<int> KindProgress::RightPercent() const
{
    const long long answers = static_cast<long long>(rightAnswers) + wrongAnswers;
    if (answers <= 0) {
        return std::nullopt;
    }
    // Rounds to the nearest whole, halves up: 1 right and 7 wrong give 12.5, returned as 13.
    return static_cast<int>(std::lround(100.0 * rightAnswers / static_cast<double>(answers)));
}

std::vector<KindProgress> KindProgress::Summarize(const std::vector<RunRecord>& runs,
                                                  std::size_t recentCount)
{
    // The loop below relies on the order by time: the last run folded in sets lastPlayed, and
    // dropping the front of recent drops the oldest.
    std::vector<RunRecord> ordered = runs;
    std::stable_sort(ordered.begin(), ordered.end(), [](const RunRecord& a, const RunRecord& b) {
        return a.playedAt < b.playedAt;
    });
    std::map<std::pair<int, int>, KindProgress> byKind;
    for (const RunRecord& run : ordered) {
        auto [entry, first] = byKind.try_emplace({static_cast<int>(run.kind), run.variant});
        KindProgress& progress = entry->second;
        if (first) {
            progress.kind = run.kind;
            progress.variant = run.variant;
            progress.best = run.score;
        }
        progress.best = std::max(progress.best, run.score);
        progress.rightAnswers += run.rightAnswers;
        progress.wrongAnswers += run.wrongAnswers;
        progress.lastPlayed = run.playedAt;
        progress.recent.push_back(run);
        if (progress.recent.size() > recentCount) {
            progress.recent.erase(progress.recent.begin());
        }
    }
    std::vector<KindProgress> summary;
    for (auto& [key, progress] : byKind) {
        summary.push_back(std::move(progress));
    }
    return summary;
}
