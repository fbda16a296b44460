/*
 * Plays one run of each multiple-choice kind in a real game process driven by timed commands. Each
 * case reads a screen dump, works out the answer with SolveChoice, finds its button with
 * OptionWorth and sends a tap slightly later in game time. Once the game has finished, the stored
 * score and the analytics log are read from the scratch folder.
 */
#include "exercise_reader.h"
#include "lockstep_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ChoiceRun {
    // Listed separately because it cannot be derived by lower-casing the kind:
    // SUMA_Y_RESTA_DISTINTO_DEMOM is stored as suma_y_resta_DD.
    const char* kind;
    // The kind's name in the stored best-score key.
    const char* id;
};

// "01:25" as 85.
int Seconds(const std::string& clock)
{
    // Leading zeros are harmless, as stoi reads decimal: "08" is 8. An empty label makes stoi
    // throw, which fails the test.
    return std::stoi(clock.substr(0, clock.find(':'))) * 60 +
           std::stoi(clock.substr(clock.find(':') + 1));
}

std::string Tap(double time, int option)
{
    std::ostringstream line;
    line << "at " << time << " tapobj op_manager/option" << option;
    return line.str();
}

class ChoiceEndToEndTest : public ::testing::TestWithParam<ChoiceRun> {};

// Reads each question off the screen, taps the option worth its answer, then a wrong one; the
// best score and the events of the run carry the second variant's names.
TEST_P(ChoiceEndToEndTest, TheRightOptionReadFromTheScreenScoresAndAWrongOneCostsFiveSeconds)
{
    const std::string kind = GetParam().kind;
    // Named after the kind so that the cases do not share files, and declared outside the block so
    // that it outlives the game and can still be read afterwards.
    const ScratchFolder folder("choice-" + kind);
    {
        LockstepGame game(folder,
                          {"--seed 13", "--scene Actividad", "--kind " + kind, "--variant 1"});
        game.Send("at 2.5 tap 540 960"); // the tutorial waits for a tap
        const Screen first = game.Read(6);
        const int right = OptionWorth(first, SolveChoice(kind, first));
        // Stops here because -1 would otherwise become part of the tapped object's name.
        ASSERT_GE(right, 0) << "no option is worth the answer";
        game.Send(Tap(6.1, right));
        const Screen scored = game.Read(6.3);
        EXPECT_EQ(scored.Text("currentScoreText"), "10");
        EXPECT_TRUE(scored.Shows("op_manager/option" + std::to_string(right) + "/shineCorrect"));

        const Screen second = game.Read(7.5);
        // The neighbour of the right option, wrapping from 3 to 0. This counts on no two options
        // having the same value.
        const int wrong = (OptionWorth(second, SolveChoice(kind, second)) + 1) % 4;
        game.Send(Tap(7.6, wrong));
        const Screen penalised = game.Read(7.8);
        EXPECT_EQ(penalised.Text("currentScoreText"), "10");
        EXPECT_TRUE(penalised.Shows("op_manager/option" + std::to_string(wrong) + "/shineWrong"));
        EXPECT_EQ(penalised.Text("wrongMessageWithTimeGO/timeText"), "-5");
        // 0.3 s of play and the penalty between the two clocks, read in whole seconds.
        const int lost =
            Seconds(second.Text("timerDisplay")) - Seconds(penalised.Text("timerDisplay"));
        // A loss of 5.3 s can show as either: with fractions dropped, 80.9 to 75.6 reads 80 and
        // 75, while 80.1 to 74.8 reads 80 and 74.
        EXPECT_TRUE(lost == 5 || lost == 6) << lost;
        game.Send("at 100 quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    // For DIVIDE the key is "max_scoredivideVARIANT_1". The 10 is the score of the one right tap,
    // which the wrong one left unchanged.
    EXPECT_EQ(StoredInt(folder / "preferences.sqlite3",
                        std::string("max_score") + GetParam().id + "VARIANT_1"),
              10);
    std::ifstream log(folder / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(log)), {});
    for (const std::string& name :
         {"event_activity_Start_" + kind + "_V1", "event_activity_End_" + kind + "_V1"}) {
        // The quotes make the whole name match, not just the beginning of a longer one.
        EXPECT_NE(events.find("\"" + name + "\""), std::string::npos) << name;
    }
}

// The last argument names each case after its kind, so kinds must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChoiceEndToEndTest,
    ::testing::Values(ChoiceRun{"REPRESENTA", "representa"},
                      ChoiceRun{"FRACCIONES_EQUIVALENTES", "fracciones_equivalentes"},
                      ChoiceRun{"SIMPLIFICA", "simplifica"},
                      ChoiceRun{"SUMA_Y_RESTA", "suma_y_resta"},
                      ChoiceRun{"SUMA_Y_RESTA_DISTINTO_DEMOM", "suma_y_resta_DD"},
                      ChoiceRun{"MULTIPLICA", "multiplica"}, ChoiceRun{"DIVIDE", "divide"}),
    [](const auto& info) { return std::string(info.param.kind); });

} // namespace
