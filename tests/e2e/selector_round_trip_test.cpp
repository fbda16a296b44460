#include "exercise_reader.h"
#include "lockstep_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <sstream>
#include <string>

namespace {

constexpr const char* kSimplify = "activitiesContainer/SIMPLIFICA/";

// The dump's line for the object whose path ends with `path`.
std::string LineOf(const std::string& dump, const std::string& path)
{
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(path + "\",") != std::string::npos) {
            return line;
        }
    }
    ADD_FAILURE() << "no " << path << " in the dump";
    return "";
}

// The text of the label whose path ends with `path`.
std::string TextOf(const std::map<std::string, std::string>& labels, const std::string& path)
{
    for (const auto& [full, text] : labels) {
        if (full.ends_with(path)) {
            return text;
        }
    }
    ADD_FAILURE() << "no label at " << path;
    return "";
}

bool Visible(const std::string& dump, const std::string& path)
{
    return LineOf(dump, path).find("\"visible\":true") != std::string::npos;
}

class Player {
public:
    Player(LockstepGame& game, double time) : game(game), time(time) {}

    void Tap(const std::string& path)
    {
        time += 0.1;
        std::ostringstream line;
        line << "at " << time << " tapobj " << path;
        game.Send(line.str());
    }
    void Type(int number)
    {
        for (const char digit : std::to_string(number)) {
            Tap(std::string("Keypad/button") + digit);
        }
    }

    LockstepGame& game;
    double time;
};

// The whole road of a child who plays one activity from the selector and comes back to it.
TEST(EndToEndTest, FromTheSelectorARunOfSimplifyingComesBackToItsCardWithItsBestScore)
{
    const ScratchFolder folder("selector");
    {
        LockstepGame game(folder, {"--seed 3", "--scene ActivitySelector"});
        // A first visit: the introduction holds the screen for its first 4.75 s, and the start
        // runs its emblem, burst and wave for up to 3.6 s before the curtains.
        constexpr double kReady = 5;
        constexpr double kLater = kReady - 0.5 + 3.7;
        const auto selector = game.Labels(kReady);
        EXPECT_EQ(TextOf(selector, std::string(kSimplify) + "titleText"), "Simplify");
        EXPECT_EQ(TextOf(selector, std::string(kSimplify) + "maxScoreVar1"), "-");
        Player child(game, kReady);
        child.Tap(std::string(kSimplify) + "variant1");
        child.Tap("startButtonUI");
        // The curtains, the intro, the tutorial waiting for a tap, the intro's last fades.
        game.Send("at " + std::to_string(4.5 + kLater) + " tap 540 960");
        const auto playing = game.Labels(8 + kLater);
        const int top = std::stoi(TextOf(playing, "activity_simplifica/frac/numerador"));
        const int bottom = std::stoi(TextOf(playing, "activity_simplifica/frac/denominador"));
        const int common = std::gcd(top, bottom);
        child.time = 8 + kLater;
        child.Tap("numeradorUser/background");
        child.Type(top / common);
        child.Tap("denominadorUser/background");
        child.Type(bottom / common);
        child.Tap("Keypad/buttonCheck");
        EXPECT_EQ(TextOf(game.Labels(child.time + 0.2), "TopBar/score/currentScoreText"), "10");
        // Left to time out; Menu on the end display leads back to the selector.
        child.time = 130 + kLater;
        child.Tap("endOfActivityDisplay/card/buttonMenu");
        const std::string back = game.Dump(133 + kLater);
        EXPECT_NE(back.find("{\"scene\":\"ActivitySelector\""), std::string::npos);
        EXPECT_NE(LineOf(back, std::string(kSimplify) + "maxScoreVar1").find("\"text\":\"10\""),
                  std::string::npos);
        EXPECT_TRUE(Visible(back, std::string(kSimplify) + "variant1/selectedCanvas"));
        EXPECT_FALSE(Visible(back, std::string(kSimplify) + "variant2/selectedCanvas"));
        EXPECT_FALSE(Visible(back, "activitiesContainer/REPRESENTA/variant1/selectedCanvas"));
        EXPECT_NE(LineOf(back, std::string(kSimplify) + "marcoImage")
                      .find("\"color\":[0.227451,0.52549,1,1]"),
                  std::string::npos)
            << "the frame of the selected card";
        game.Send("at " + std::to_string(134 + kLater) + " quit");
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(StoredInt(folder / "preferences.sqlite3", "max_scoresimplificaVARIANT_0"), 10);
}

} // namespace
