#include "exercise_reader.h"
#include "lockstep_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

constexpr const char* kAnswer = "Activities/activity_operacion/answer/";

// Plays through the harness's key command only, one key every tenth of a second.
class KeyboardPlayer {
public:
    KeyboardPlayer(LockstepGame& game, double time) : game(game), time(time) {}

    void Press(const std::string& key)
    {
        time += 0.1;
        std::ostringstream line;
        line << "at " << time << " key " << key;
        game.Send(line.str());
    }

    // Each digit of the number from the top row ("4") or from the keypad ("kp4").
    void Type(int number, bool keypad)
    {
        for (char digit : std::to_string(number)) {
            Press((keypad ? "kp" : "") + std::string(1, digit));
        }
    }

    std::map<std::string, std::string> Labels(double after) { return game.Labels(time + after); }
    double Time() const { return time; }
    void Wait(double seconds) { time += seconds; }

private:
    LockstepGame& game;
    double time;
};

TEST(EndToEndTest, ThreeAnswersTypedOnTheKeyboardAloneAreScoredAndStored)
{
    const ScratchFolder folder("keyboard");
    {
        LockstepGame game(folder,
                          {"--seed 23", "--scene Actividad", "--kind SUMA_Y_RESTA", "--variant 0"});
        // The tutorial goes on with a tap only; every answer after it is typed.
        game.Send("at 2.5 tap 540 960");
        KeyboardPlayer player(game, 6);
        for (int round = 0; round < 3; ++round) {
            const Answer answer = Solve(player.Labels(0));
            // A new exercise selects the numerator; the last two rounds fill the denominator first
            // and come back up, so both arrows and both rows of digits are used.
            if (round == 0) {
                player.Type(answer.numerator, false);
                player.Press("down");
                player.Type(answer.denominator, true);
            }
            else {
                player.Press("down");
                player.Type(answer.denominator, round == 1);
                player.Press("up");
                player.Type(answer.numerator, round != 1);
            }
            const auto typed = player.Labels(0.1);
            EXPECT_EQ(typed.at(std::string(kAnswer) + "numeradorUser/number"),
                      std::to_string(answer.numerator));
            EXPECT_EQ(typed.at(std::string(kAnswer) + "denominadorUser/number"),
                      std::to_string(answer.denominator));
            player.Press("return");
            EXPECT_EQ(player.Labels(0.2).at("TopBar/score/currentScoreText"),
                      std::to_string(10 * (round + 1) * (round + 2) / 2))
                << "round " << round;
            player.Wait(1.3);
        }
        game.Send("at 130 quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(StoredInt(folder / "preferences.sqlite3", "max_scoresuma_y_restaVARIANT_0"), 60);
}

} // namespace
