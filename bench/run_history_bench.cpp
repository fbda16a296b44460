// What the grown-ups' history costs: the durable insert at the end of every finished run (in the
// frame the end display opens), and reading and summarising years of runs when the progress page
// opens.
#include "data/kind_progress.h"
#include "data/run_history.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A history file in a fresh temporary folder, removed afterwards.
class BenchHistory {
public:
    BenchHistory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            folder = pattern;
        }
        history = std::make_unique<RunHistory>((folder / "history.sqlite3").string());
    }
    ~BenchHistory()
    {
        history.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    BenchHistory(const BenchHistory&) = delete;
    BenchHistory& operator=(const BenchHistory&) = delete;

    RunHistory& Get() { return *history; }

private:
    std::filesystem::path folder;
    std::unique_ptr<RunHistory> history;
};

RunRecord Run(std::int64_t index)
{
    return {.kind = static_cast<ActivityKind>(index % 7),
            .variant = static_cast<int>(index / 7 % 2),
            .playedAt = 1790000000 + index * 3600,
            .score = static_cast<int>(index % 25) * 10,
            .rightAnswers = static_cast<int>(index % 25),
            .wrongAnswers = static_cast<int>(index % 4),
            .skipsUsed = static_cast<int>(index % 3),
            .lengthSeconds = 120};
}

void BM_RunHistoryAddFinishedRun(benchmark::State& state)
{
    BenchHistory history;
    std::int64_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Get().Add(Run(index++)));
    }
}
BENCHMARK(BM_RunHistoryAddFinishedRun)->Unit(benchmark::kMicrosecond);

void Fill(RunHistory& history, std::int64_t runs)
{
    for (std::int64_t i = 0; i < runs; ++i) {
        history.Add(Run(i));
    }
}

// 10000 runs are three a day for nine years.
void BM_RunHistoryReadAll(benchmark::State& state)
{
    BenchHistory history;
    Fill(history.Get(), state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Get().All());
    }
}
BENCHMARK(BM_RunHistoryReadAll)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_ProgressSummarize(benchmark::State& state)
{
    std::vector<RunRecord> runs;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        runs.push_back(Run(i));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(KindProgress::Summarize(runs, 10));
    }
}
BENCHMARK(BM_ProgressSummarize)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
