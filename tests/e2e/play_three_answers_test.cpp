/*
 * Plays whole activities through the real game and checks both the screen and what stays on disk.
 * PlayRightAnswers alternates between reading labels and sending taps, carrying the game time
 * forward so that script lines stay in order. The stored score, history and events are read after
 * Finish has waited for the game to exit. The last two tests bypass the script pipe and look at
 * the exit code of a launch that has to be refused.
 */
#include "exercise_reader.h"
#include "lockstep_game.h"

#include "data/run_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Reads each exercise off the screen and taps its answer on the keypad, as a child would;
// checks the score after each answer and returns the game time reached.
double PlayRightAnswers(LockstepGame& game, double t, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        const Answer answer = Solve(game.Labels(t));
        auto tap = [&](const std::string& path) {
            // Time moves on before the line is written, so the first tap falls 0.1 s after the
            // dump the answer was read from.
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
        // The dump is asked for 0.2 s after the check key, and at() throws if the score label is
        // not active by then.
        const auto after = game.Labels(t + 0.2);
        // Each right answer in a row is worth 10 more than the last, so the totals run 10, 30, 60:
        // for round 2 that is 10 * 3 * 4 / 2. The sum starts from nothing, so call this on a fresh
        // run with no answers given yet.
        EXPECT_EQ(after.at("TopBar/score/currentScoreText"),
                  std::to_string(10 * (round + 1) * (round + 2) / 2));
        // The next exercise is read 1.3 s after the check key, not while this answer is still
        // being judged.
        t += 1.3;
    }
    return t;
}

// The run's usage events: entering the scene, the start, and the end with its right answers.
void ExpectActivityEvents(const std::filesystem::path& folder, int rightAnswers)
{
    const std::string events = ReadAll(folder / "analytics.jsonl");
    for (const char* name : {"\"scene_activity\"", "\"event_activity_Start_SUMA_Y_RESTA_V0\"",
                             "\"event_activity_End_SUMA_Y_RESTA_V0\""}) {
        EXPECT_NE(events.find(name), std::string::npos) << name;
    }
    EXPECT_NE(events.find("\"aciertos\": " + std::to_string(rightAnswers)), std::string::npos)
        << events;
}

TEST(EndToEndTest, ThreeRightAnswersReadFromTheScreenAreStoredAsTheBestScore)
{
    const ScratchFolder folder("three");
    {
        LockstepGame game(folder,
                          {"--seed 11", "--scene Actividad", "--kind SUMA_Y_RESTA", "--variant 0"});
        game.Send("at 2.5 tap 540 960"); // the tutorial waits for a tap
        PlayRightAnswers(game, 6, 3);
        // The quit comes late enough for the activity's time to run out first, because the end
        // event and the history record are expected below.
        game.Send("at 130 quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(StoredInt(folder / "preferences.sqlite3", "max_scoresuma_y_restaVARIANT_0"), 60);
    ExpectActivityEvents(folder, 3);
    // The finished run is in the grown-ups' history too, beside the preferences.
    const std::vector<RunRecord> runs = RunHistory((folder / "history.sqlite3").string()).All();
    // Stops the test here if the count is wrong, since runs[0] on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].score, 60);
    EXPECT_EQ(runs[0].rightAnswers, 3);
}

TEST(EndToEndTest, AnActivityPlayedToItsEndInFrenchShowsFrenchAndKeepsItsBestScore)
{
    const ScratchFolder folder("french");
    {
        LockstepGame game(folder, {"--seed 5", "--scene Actividad", "--kind SUMA_Y_RESTA",
                                   "--variant 0", "--lang fr"});
        // Read at 2.4, just before the tap that dismisses the tutorial, so these labels are
        // already French at that point.
        const auto playing = game.Labels(2.4);
        game.Send("at 2.5 tap 540 960");
        EXPECT_EQ(playing.at("Title/exerciseTitleText"), "Additionne et soustrais");
        EXPECT_EQ(playing.at("Inputs/skips/skipLabel"), "Passer");
        PlayRightAnswers(game, 6, 2);
        const auto end = game.Labels(128);
        // French puts a no-break space before the exclamation mark, and an ordinary space would
        // not compare equal.
        EXPECT_EQ(end.at("endOfActivityDisplay/card/title"), "Temps écoulé\u00a0!");
        EXPECT_EQ(end.at("endOfActivityDisplay/card/scoreCaption"), "Ton score");
        EXPECT_EQ(end.at("endOfActivityDisplay/card/scoreSDF"), "30");
        EXPECT_EQ(end.at("endOfActivityDisplay/card/newScoreGO/text"), "Nouveau record\u00a0!");
        EXPECT_EQ(end.at("endOfActivityDisplay/card/buttonRetry/label"), "Rejouer");
        game.Send("at 129 quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    // Two right answers make 10 + 20 = 30, the same number the end card showed.
    EXPECT_EQ(StoredInt(folder / "preferences.sqlite3", "max_scoresuma_y_restaVARIANT_0"), 30);
    ExpectActivityEvents(folder, 2);
}

TEST(EndToEndTest, BadCommandLinesAndScriptsStopWithExitCodeTwo)
{
    const ScratchFolder folder("bad");
    // This tap has one coordinate where the command takes two, as in "tap 540 960".
    std::ofstream(folder / "bad.txt") << "at 1 tap 10\n";
    const std::string binary = FS_BINARY;
    // The cases are an unknown kind, a step that is not a number, an unknown scene, a malformed
    // script and a missing assets folder.
    for (const std::string& arguments : std::vector<std::string>{
             "--kind NOT_A_KIND", "--dt fast", "--headless --seconds 1 --scene Nowhere",
             "--headless --script '" + (folder / "bad.txt").string() + "'",
             "--headless --seconds 1 --assets /nonexistent"}) {
        const std::string command =
            binary + " --data-dir '" + folder.string() + "' " + arguments + " 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments;
    }
}

TEST(EndToEndTest, WithoutADisplayTheWindowedGameSaysSoAndExitsWithTwo)
{
    const ScratchFolder folder("nodisplay");
    // Both display variables are removed for this one command, so the result does not depend on
    // the desktop the tests run from.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= " + std::string(FS_BINARY) +
        " --data-dir '" + folder.string() + "' 2>" + (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    std::ifstream err(folder / "err.txt");
    std::string line;
    // Just the first line of the error output is read, so the hint about --headless has to stand
    // there.
    std::getline(err, line);
    EXPECT_NE(line.find("--headless"), std::string::npos) << line;
}

} // namespace
