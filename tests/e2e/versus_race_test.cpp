#include "exercise_reader.h"
#include "lockstep_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Objects = std::map<std::string, LockstepGame::Shown>;

// A bar read as a child reads it: the parts shown below, the filled ones on top.
Answer ReadBar(const Objects& objects, const std::string& half)
{
    Answer answer{0, 0};
    const std::string bar = half + "activity_representa/fractionBar/division";
    for (int part = 1; objects.contains(bar + std::to_string(part)); ++part) {
        const std::string division = bar + std::to_string(part);
        if (objects.at(division).active) {
            ++answer.denominator;
            answer.numerator += objects.at(division + "/fill").active ? 1 : 0;
        }
    }
    return answer;
}

// Where to touch, in order, to type an answer: the numerator box is selected when an exercise
// comes up.
std::vector<std::string> Touches(const Answer& answer, const std::string& half)
{
    std::vector<std::string> paths;
    for (char digit : std::to_string(answer.numerator)) {
        paths.push_back(half + "keypad/button" + digit);
    }
    paths.push_back(half + "denominadorUser/background");
    for (char digit : std::to_string(answer.denominator)) {
        paths.push_back(half + "keypad/button" + digit);
    }
    paths.push_back(half + "keypad/buttonCheck");
    return paths;
}

std::string At(double time)
{
    std::ostringstream text;
    text << "at " << time << " ";
    return text.str();
}

// Two children race through the bars of a fresh install, each reading their own half and
// touching their own keypad with their own finger; player 1 answers every exercise, player 2 the
// second and the fourth, touching in the same frames as player 1. Player 1 takes the trophy on
// their side, and the menu button asks for the selector.
TEST(EndToEndTest, TwoPlayersRaceAndTheFasterOneSeesTheTrophyOnTheirSide)
{
    const ScratchFolder folder("race");
    const std::filesystem::path log = folder / "run.log";
    LockstepGame game(folder,
                      {"--scene 1VS1", "--seed 8", "--lang en", "--log '" + log.string() + "'"});
    double t = 5.3;
    int solvedByTwo = 0;
    for (int round = 0; round < 5; ++round) {
        const Objects shown = game.Objects(t);
        ASSERT_TRUE(shown.at("player1/activity_representa").active) << round;
        const std::vector<std::string> one = Touches(ReadBar(shown, "player1/"), "player1/");
        const bool twoAnswers = round % 2 == 1;
        const std::vector<std::string> two = twoAnswers
                                                 ? Touches(ReadBar(shown, "player2/"), "player2/")
                                                 : std::vector<std::string>{};
        for (std::size_t i = 0; i < std::max(one.size(), two.size()); ++i) {
            // Both fingers go down in one frame and come up in a later one; script lines keep
            // time order.
            for (const auto& [phase, after] :
                 {std::pair{"touch down ", 0.0}, {"touch up ", 0.05}}) {
                for (const auto& [finger, paths] : {std::pair{1, &one}, std::pair{2, &two}}) {
                    if (i >= paths->size()) {
                        continue;
                    }
                    const LockstepGame::Shown& key = shown.at((*paths)[i]);
                    std::ostringstream where;
                    where << finger << " " << key.CentreX() << " " << key.CentreY();
                    game.Send(At(t + after) + phase + where.str());
                }
            }
            t += 0.1;
        }
        solvedByTwo += twoAnswers ? 1 : 0;
        t += 0.2;
    }
    const Objects end = game.Objects(t + 1);
    for (int mark = 0; mark < 5; ++mark) {
        EXPECT_TRUE(
            end.at("player1/playerScoreCounter1vs1/point" + std::to_string(mark) + "/fill").active)
            << mark;
    }
    EXPECT_EQ(solvedByTwo, 2);
    EXPECT_TRUE(end.at("player2/playerScoreCounter1vs1/point1/fill").visible);
    EXPECT_FALSE(end.at("player2/playerScoreCounter1vs1/point2/fill").visible);
    ASSERT_TRUE(end.at("endOfActivity/winner").active);
    ASSERT_TRUE(end.at("endOfActivity/loser").active);
    EXPECT_GT(end.at("endOfActivity/winner").CentreY(), 960) << "on player 1's side";
    EXPECT_LT(end.at("endOfActivity/loser").CentreY(), 960);
    EXPECT_EQ(end.at("endOfActivity/winner/caption").text, "Winner!");

    const LockstepGame::Shown& menu = end.at("endOfActivity/buttonMenu");
    std::ostringstream where;
    where << "1 " << menu.CentreX() << " " << menu.CentreY();
    game.Send(At(t + 1.1) + "touch down " + where.str());
    game.Send(At(t + 1.15) + "touch up " + where.str());
    const Objects after = game.Objects(t + 4);
    game.Send(At(t + 4.1) + "quit");
    EXPECT_EQ(game.Finish(), 0);
    std::ifstream logged(log);
    std::stringstream text;
    text << logged.rdbuf();
    // Until the selector exists, the way out is asked for and the match stays on screen.
    const bool asked = text.str().find("Scene 'ActivitySelector' couldn't be loaded because it is "
                                       "not registered") != std::string::npos;
    const bool left = !after.contains("endOfActivity/winner");
    EXPECT_TRUE(asked || left) << text.str();
}

// The kinds chosen on the command line are stored as the selector stores them: a second run
// without the option races through them again.
TEST(EndToEndTest, TheKindsOfAMatchChosenOnTheCommandLineAreKept)
{
    const ScratchFolder folder("match-kinds");
    for (const std::string option : {"--match-kinds multiplica", ""}) {
        LockstepGame game(folder, {"--scene 1VS1", "--seed 2", option});
        const Objects shown = game.Objects(5.3);
        for (const char* half : {"player1/", "player2/"}) {
            EXPECT_TRUE(shown.at(std::string(half) + "activity_operacion").active) << option;
            EXPECT_FALSE(shown.at(std::string(half) + "activity_representa").active) << option;
            EXPECT_EQ(shown.at(std::string(half) + "activity_operacion/signo").text, "×") << option;
        }
        game.Send("at 5.4 quit");
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace
