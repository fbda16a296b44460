#include "app/game_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The start-up check of the installation reads this list: a picture a scene draws but the list
// misses would only show as a hole on a child's screen.
TEST(GameScenesTest, TheInstallationCheckListsEveryPictureOfTheScenesAndNothingThatIsMissing)
{
    const std::vector<std::string> required = GameScenes::RequiredAssets();
    for (const std::string& asset : required) {
        EXPECT_TRUE(fs::exists(fs::path(FS_SOURCE_ASSETS) / asset)) << asset;
    }
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(FS_SOURCE_ASSETS) / "Art")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        const std::string asset = entry.path().lexically_relative(FS_SOURCE_ASSETS).string();
        EXPECT_NE(std::find(required.begin(), required.end(), asset), required.end()) << asset;
    }
}

} // namespace
