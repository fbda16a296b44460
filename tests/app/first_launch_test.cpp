#include "../engine/temporary_directory.h"

#include "app/command_line.h"
#include "app/game_app.h"
#include "data/data_manager.h"
#include "engine/sqlite_preference_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Commits = std::vector<std::vector<std::string>>;

// Runs the game headless in the scene for `seconds` and returns the keys of every transaction
// its preference store committed, one list per commit.
Commits RunCommits(const std::string& scene, const TemporaryDirectory& data, double seconds)
{
    Commits commits(1);
    engine::SqlitePreferenceStore::SetFaultHook(
        [&commits](std::string_view step, std::string_view key) {
            if (step == "upsert") {
                commits.back().emplace_back(key);
            }
            else if (step == "commit") {
                commits.emplace_back();
            }
            return 0;
        });
    CommandLine options;
    options.headless = true;
    options.scene = scene;
    options.seed = 3;
    options.seconds = seconds;
    options.dataDir = data.Path().string();
    EXPECT_EQ(GameApp(options).Run(), 0);
    engine::SqlitePreferenceStore::SetFaultHook(nullptr);
    commits.pop_back();
    return commits;
}

bool Holds(const std::vector<std::string>& keys, const std::string& key)
{
    return std::ranges::find(keys, key) != keys.end();
}

const std::vector<std::string> kSettings = {
    DataManager::MUSIC, DataManager::SOUND_EFFECTS, DataManager::SHOW_TUTORIALS,
    DataManager::SHOW_ACTIVITY_TIMER, DataManager::REDUCE_LIGHT_FLICKER};

class FirstLaunchTest : public ::testing::TestWithParam<const char*> {};

// A first launch stores the install secret, the language and every setting's default together,
// before the first frame: a single wait for the disk, and none in the frames that follow.
TEST_P(FirstLaunchTest, StoresItsDefaultsInOneTransactionBeforeTheFirstFrame)
{
    TemporaryDirectory data;
    const Commits firstLaunch = RunCommits(GetParam(), data, 2);
    ASSERT_EQ(firstLaunch.size(), 1u) << ::testing::PrintToString(firstLaunch);
    const std::vector<std::string>& keys = firstLaunch.front();
    EXPECT_TRUE(Holds(keys, DataManager::JUEGO));
    std::vector<std::string> checksummed = kSettings;
    checksummed.push_back(DataManager::IDIOMA);
    for (const std::string& key : checksummed) {
        EXPECT_TRUE(Holds(keys, key)) << key;
        EXPECT_TRUE(Holds(keys, key + DataManager::CK)) << key;
    }
    for (const std::vector<std::string>& commit : RunCommits(GetParam(), data, 2)) {
        for (const std::string& key : kSettings) {
            EXPECT_FALSE(Holds(commit, key)) << key << ": a later launch finds it stored";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstLaunchTest, ::testing::Values("Menu", "Actividad", "1VS1"),
                         [](const auto& info) {
                             return std::string(info.param) == "1VS1" ? std::string("Match")
                                                                      : std::string(info.param);
                         });

// The end of an activity stores the score and the has-played flag, each with its checksum, in one
// transaction, and nothing else is written while it is played.
TEST(ActivityEndWritesTest, TheEndOfAnActivityIsOneTransaction)
{
    TemporaryDirectory data;
    RunCommits("Actividad", data, 1);
    const Commits played = RunCommits("Actividad", data, 140);
    Commits inPlay;
    std::ranges::copy_if(played, std::back_inserter(inPlay),
                         [](const auto& keys) { return !Holds(keys, DataManager::IDIOMA); });
    ASSERT_EQ(inPlay.size(), 1u) << ::testing::PrintToString(played);
    const std::string bestScore = std::string(DataManager::MAX_SCORE) +
                                  DataManager::GetActivityIdFromKind(ActivityKind::SUMA_Y_RESTA) +
                                  DataManager::VARIANT + "0";
    for (const std::string& key : {bestScore, std::string(DataManager::HAS_PLAYED_AT_LEAST_ONCE)}) {
        EXPECT_TRUE(Holds(inPlay.front(), key)) << key;
        EXPECT_TRUE(Holds(inPlay.front(), key + DataManager::CK)) << key;
    }
}

} // namespace
