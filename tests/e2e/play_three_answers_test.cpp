#include "lockstep_game.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <unistd.h>

namespace {

std::filesystem::path FreshFolder(const std::string& name)
{
    auto path = std::filesystem::temp_directory_path() /
                ("fraction-sprint-e2e-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

struct Answer {
    int numerator;
    int denominator;
};

// Works the answer out from what the screen shows, as a child would.
Answer Solve(const std::map<std::string, std::string>& labels)
{
    auto number = [&](const std::string& suffix) {
        for (const auto& [path, text] : labels) {
            if (path.ends_with(suffix)) {
                return std::stoi(text);
            }
        }
        ADD_FAILURE() << "nothing shown at " << suffix;
        return 1;
    };
    const int a = number("frac1/numerador"), b = number("frac1/denominador");
    const int c = number("frac2/numerador"), d = number("frac2/denominador");
    std::string sign;
    for (const auto& [path, text] : labels) {
        if (path.ends_with("/signo")) {
            sign = text;
        }
    }
    const int numerator = sign == "+" ? a * d + c * b : a * d - c * b;
    const int common = std::gcd(numerator, b * d);
    return {numerator / common, b * d / common};
}

int StoredInt(const std::filesystem::path& database, const std::string& key)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'int'", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    int value = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = std::stoi(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST(EndToEndTest, ThreeRightAnswersReadFromTheScreenAreStoredAsTheBestScore)
{
    const std::filesystem::path folder = FreshFolder("three");
    double t = 2.5;
    {
        LockstepGame game(folder, {"--seed 11", "--kind SUMA_Y_RESTA", "--variant 0"});
        game.Send("at 2.5 tap 540 960"); // the tutorial waits for a tap
        t = 6;
        for (int round = 0; round < 3; ++round) {
            const Answer answer = Solve(game.Labels(t));
            auto tap = [&](const std::string& path) {
                t += 0.1;
                std::ostringstream line;
                line << "at " << t << " tapobj " << path;
                game.Send(line.str());
            };
            tap("numeradorUser/background");
            for (char digit : std::to_string(answer.numerator)) {
                tap(std::string("Keypad/button") + digit);
            }
            tap("denominadorUser/background");
            for (char digit : std::to_string(answer.denominator)) {
                tap(std::string("Keypad/button") + digit);
            }
            tap("Keypad/buttonCheck");
            const auto after = game.Labels(t + 0.2);
            EXPECT_EQ(after.at("TopBar/score/currentScoreText"),
                      std::to_string(10 * (round + 1) * (round + 2) / 2));
            t += 1.3;
        }
        game.Send("at 130 quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(StoredInt(folder / "preferences.sqlite3", "max_scoresuma_y_restaVARIANT_0"), 60);
    std::ifstream log(folder / "analytics.jsonl");
    std::stringstream events;
    events << log.rdbuf();
    for (const char* name : {"\"scene_activity\"", "\"event_activity_Start_SUMA_Y_RESTA_V0\"",
                             "\"event_activity_End_SUMA_Y_RESTA_V0\""}) {
        EXPECT_NE(events.str().find(name), std::string::npos) << name;
    }
    EXPECT_NE(events.str().find("\"aciertos\": 3"), std::string::npos) << events.str();
    std::filesystem::remove_all(folder);
}

TEST(EndToEndTest, BadCommandLinesAndScriptsStopWithExitCodeTwo)
{
    const std::filesystem::path folder = FreshFolder("bad");
    std::ofstream(folder / "bad.txt") << "at 1 tap 10\n";
    const std::string binary = FS_BINARY;
    for (const std::string& arguments : std::vector<std::string>{
             "--kind NOT_A_KIND", "--dt fast", "--headless --seconds 1 --scene Nowhere",
             "--headless --script '" + (folder / "bad.txt").string() + "'",
             "--headless --seconds 1 --assets /nonexistent"}) {
        const std::string command =
            binary + " --data-dir '" + folder.string() + "' " + arguments + " 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments;
    }
    std::filesystem::remove_all(folder);
}

TEST(EndToEndTest, WithoutADisplayTheWindowedGameSaysSoAndExitsWithTwo)
{
    const std::filesystem::path folder = FreshFolder("nodisplay");
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= " + std::string(FS_BINARY) +
        " --data-dir '" + folder.string() + "' 2>" + (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    std::ifstream err(folder / "err.txt");
    std::string line;
    std::getline(err, line);
    EXPECT_NE(line.find("--headless"), std::string::npos) << line;
    std::filesystem::remove_all(folder);
}

} // namespace
