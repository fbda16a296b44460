// The history as a CSV file a spreadsheet opens: a header row, then one row per run, oldest
// first, with the time in UTC (ISO 8601). It is written into the game's data folder only, under a
// name the game makes itself, and replaces nothing but an earlier export of the same second.
#pragma once

#include "data/run_record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class RunHistoryCsv {
public:
    static constexpr const char* kHeader = "kind,variant,played_at,score,right_answers,"
                                           "wrong_answers,skips_used,length_seconds";

    static std::string Text(const std::vector<RunRecord>& runs);
    // "fraction-sprint-progress-20270102-204048.csv" for that moment (UTC): digits, letters and
    // dashes only, so it names a file in the folder and nothing else.
    static std::string FileName(std::int64_t unixSeconds);
    // Writes the whole text at once (a reader never finds half a file); the path written, or
    // none with `error` saying why.
    static std::optional<std::string> Export(const std::vector<RunRecord>& runs,
                                             const std::filesystem::path& folder,
                                             std::int64_t unixSeconds, std::string& error);
    // The moment as "2027-01-02T20:40:48Z".
    static std::string UtcTime(std::int64_t unixSeconds);
};
