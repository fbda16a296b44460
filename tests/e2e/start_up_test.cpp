#include "exercise_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A launch with no scene named, on the same data folder each time, driven by `script`; gives the
// audio log of the run.
std::string Launch(const std::filesystem::path& folder, const std::string& name,
                   const std::string& script)
{
    std::ofstream(folder / (name + ".txt")) << script;
    const std::filesystem::path audio = folder / (name + "-audio.log");
    const std::string command = std::string(FS_BINARY) + " --headless --data-dir '" +
                                folder.string() + "' --audio-log '" + audio.string() +
                                "' --script '" + (folder / (name + ".txt")).string() + "' 2>" +
                                (folder / (name + "-err.txt")).string();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << ReadAll(folder / (name + "-err.txt"));
    return ReadAll(audio);
}

// The real launch: the loading indicator, the logo, then the menu, which takes taps; the jingle
// sounds once. With music switched off there, the next launch reaches the menu in silence.
TEST(EndToEndTest, TheStartUpChainReachesTheMenuWithTheJingleOnceAndNoneWithMusicOff)
{
    const ScratchFolder folder("start-up");
    const std::string dump = (folder / "menu.json").string();
    const std::string first =
        Launch(folder, "first",
               "at 1 dump " + (folder / "loading.json").string() + "\nat 4.7 dump " + dump +
                   "\nat 4.8 tapobj settingsButton"
                   "\nat 5.5 tapobj musicButton\nat 6 quit\n");
    EXPECT_NE(ReadAll(folder / "loading.json").find("QuickLoadSceneManager/_loading"),
              std::string::npos);
    EXPECT_NE(ReadAll(dump).find("\"MenuController\""), std::string::npos) << ReadAll(dump);
    EXPECT_EQ(CountOf(first, " music-play intro_jingle "), 1) << first;
    ASSERT_EQ(StoredInt(folder / "preferences.sqlite3", "Music"), 0)
        << "the menu took the taps that switched music off";

    std::filesystem::remove(dump);
    const std::string second = Launch(folder, "second", "at 4.7 dump " + dump + "\nat 5 quit\n");
    EXPECT_NE(ReadAll(dump).find("\"MenuController\""), std::string::npos) << ReadAll(dump);
    EXPECT_EQ(CountOf(second, "intro_jingle"), 0) << second;
}

} // namespace
