// What a DataManager read and write cost on the real SQLite store: one SHA-1 and a few lookups
// per read, one SHA-1 and two durable upserts per write.
#include "data/data_manager.h"
#include "engine/sqlite_preference_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A store in a fresh temporary folder, installed for the life of one benchmark.
class BenchStore {
public:
    BenchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            folder = pattern;
        }
        store = std::make_unique<engine::SqlitePreferenceStore>(
            (folder / "preferences.sqlite3").string());
        DataManager::SetStore(store.get());
    }
    ~BenchStore()
    {
        DataManager::SetStore(nullptr);
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

private:
    std::filesystem::path folder;
    std::unique_ptr<engine::SqlitePreferenceStore> store;
};

void BM_DataManagerReadSetting(benchmark::State& state)
{
    BenchStore store;
    DataManager::SetMusic(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataManager::Music());
    }
}
BENCHMARK(BM_DataManagerReadSetting);

void BM_DataManagerReadScore(benchmark::State& state)
{
    BenchStore store;
    DataManager::SetActivityScore(ActivityKind::SIMPLIFICA, 1, 57.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataManager::GetActivityScore(ActivityKind::SIMPLIFICA, 1));
    }
}
BENCHMARK(BM_DataManagerReadScore);

void BM_DataManagerWriteScore(benchmark::State& state)
{
    BenchStore store;
    float score = 0.0f;
    for (auto _ : state) {
        DataManager::SetActivityScore(ActivityKind::SIMPLIFICA, 1, score);
        score += 1.0f;
    }
}
BENCHMARK(BM_DataManagerWriteScore)->Unit(benchmark::kMicrosecond);

} // namespace
