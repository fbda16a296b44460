/*
 * Builds the export in memory and hands it to AtomicFile in one piece. File names and time fields
 * go through the same UTC formatting, so the device's time zone does not affect them.
 */
#include "data/run_history_csv.h"

#include "engine/atomic_file.h"
#include "exercises/activity_kind_names.h"

#include <cstdio>
#include <ctime>

namespace {

std::tm UtcParts(std::int64_t unixSeconds)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    return parts;
}

std::string Format(std::int64_t unixSeconds, const char* pattern)
{
    const std::tm parts = UtcParts(unixSeconds);
    char text[64];
    // strftime returns the length without the terminator, or 0 when the text does not fit. The
    // longer pattern gives 20 characters for a four-digit year, well within the buffer.
    const std::size_t length = std::strftime(text, sizeof text, pattern, &parts);
    return std::string(text, length);
}

} // namespace

std::string RunHistoryCsv::UtcTime(std::int64_t unixSeconds)
{
    return Format(unixSeconds, "%Y-%m-%dT%H:%M:%SZ");
}

std::string RunHistoryCsv::FileName(std::int64_t unixSeconds)
{
    // Moment 0 gives fraction-sprint-progress-19700101-000000.csv.
    return "fraction-sprint-progress-" + Format(unixSeconds, "%Y%m%d-%H%M%S") + ".csv";
}

// Every field is a kind's name, a number or a time, none of which holds a comma, a quote or a
// line break, so no field needs quoting. Lines end in CR LF, as spreadsheets expect of CSV.
std::string RunHistoryCsv::Text(const std::vector<RunRecord>& runs)
{
    std::string text = std::string(kHeader) + "\r\n";
    for (const RunRecord& run : runs) {
        // The fields must stay in the order of kHeader. Rows keep the order of runs, so the caller
        // supplies them oldest first.
        text += std::string(ActivityKindName(run.kind)) + "," + std::to_string(run.variant) + "," +
                UtcTime(run.playedAt) + "," + std::to_string(run.score) + "," +
                std::to_string(run.rightAnswers) + "," + std::to_string(run.wrongAnswers) + "," +
                std::to_string(run.skipsUsed) + "," + std::to_string(run.lengthSeconds) + "\r\n";
    }
    return text;
}

std::optional<std::string> RunHistoryCsv::Export(const std::vector<RunRecord>& runs,
                                                 const std::filesystem::path& folder,
                                                 std::int64_t unixSeconds, std::string& error)
{
    const std::string path = (folder / FileName(unixSeconds)).string();
    const std::string text = Text(runs);
    const bool written = engine::AtomicFile::Replace(
        path,
        [&text](std::FILE* file) {
            // With an element size of 1 fwrite returns the bytes written, so a short write counts
            // as a failure.
            return std::fwrite(text.data(), 1, text.size(), file) == text.size();
        },
        error);
    if (!written) {
        return std::nullopt;
    }
    return path;
}
