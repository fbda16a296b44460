/*
 * Plays one scripted headless run to its end and then judges it by what it left on disk.
 * Screenshots show how far the script got, a dump shows the menu's labels, and the preferences and
 * analytics files show what was kept. The checks therefore have to follow the run, and the scratch
 * folder has to outlive them.
 */
#include "exercise_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

// The game opens on the menu; every panel is opened by its button and closed by the back key,
// and the back key on the bare menu ends the run at once, with what was switched kept.
TEST(EndToEndTest, TheBackKeyClosesEachMenuPanelThenQuitsWithExitCodeZero)
{
    const ScratchFolder folder("menu-quit");
    const std::filesystem::path before = folder / "before-quit.png";
    const std::filesystem::path after = folder / "after-quit.png";
    {
        // The inner scope closes the script, so all its lines are on disk before the game opens
        // it.
        std::ofstream script(folder / "menu.txt");
        // Credits open after settings, so two escapes at 3 and 3.5 close the pair, and the one at
        // 5 closes the languages. The escape at 5.5 then meets the bare menu, and the screenshot
        // at 8 is reached only if that did not quit.
        script << "at 0.5 dump " << (folder / "menu.json").string() << "\n"
               << "at 1 tapobj settingsButton\nat 1.5 tapobj timerButton\n"
               << "at 2 tapobj creditsButton\nat 3 key escape\nat 3.5 key escape\n"
               << "at 4 tapobj languageButton\nat 5 key escape\n"
               << "at 5.2 screenshot " << before.string() << "\n"
               << "at 5.5 key escape\n"
               << "at 8 screenshot " << after.string() << "\n";
    }
    const std::string command = std::string(FS_BINARY) + " --headless --scene Menu --data-dir '" +
                                folder.string() + "' --script '" + (folder / "menu.txt").string() +
                                "' 2>" + (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(folder / "err.txt");
    EXPECT_TRUE(std::filesystem::exists(before)) << "quit before the last panel was closed";
    EXPECT_FALSE(std::filesystem::exists(after)) << "the back key on the bare menu did not quit";
    EXPECT_NE(ReadAll(folder / "menu.json").find("\"text\":\"v" FS_VERSION "\""), std::string::npos)
        << "the version label shows the build's version";
    // The single tap on timerButton at 1.5 has to survive the quit as a stored 0.
    EXPECT_EQ(StoredInt(folder / "preferences.sqlite3", "SHOW_ACTIVITY_TIMER"), 0);
    const std::string events = ReadAll(folder / "analytics.jsonl");
    for (const char* name : {"\"scene_home\"", "\"action_home_settings_timer_off\""}) {
        EXPECT_NE(events.find(name), std::string::npos) << name;
    }
}

} // namespace
