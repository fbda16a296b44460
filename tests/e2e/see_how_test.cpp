#include "exercise_reader.h"
#include "lockstep_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

// Taps as a child would: a box, erase what it holds, the digits; then the check key if asked.
double Type(LockstepGame& game, double t, Answer answer, bool check)
{
    auto tap = [&](const std::string& path) {
        t += 0.1;
        std::ostringstream line;
        line << "at " << t << " tapobj " << path;
        game.Send(line.str());
    };
    auto fill = [&](const char* box, int value) {
        tap(std::string(box) + "/background");
        tap("Keypad/buttonErase");
        for (char digit : std::to_string(value)) {
            tap(std::string("Keypad/button") + digit);
        }
    };
    fill("numeradorUser", answer.numerator);
    fill("denominadorUser", answer.denominator);
    if (check) {
        tap("Keypad/buttonCheck");
    }
    return t;
}

std::string FirstFraction(const Screen& screen)
{
    return screen.Text("frac1/numerador") + "/" + screen.Text("frac1/denominador");
}

// The fraction an item of the panel shows as its right answer has the value of `expected`.
void ExpectWorth(const Screen& panel, const std::string& item, Answer expected)
{
    const std::int64_t num = std::stoi(panel.Text(item + "/rightAnswer/numerador"));
    const std::int64_t den = std::stoi(panel.Text(item + "/rightAnswer/denominador"));
    EXPECT_EQ(num * expected.denominator, den * expected.numerator) << item;
}

TEST(SeeHowEndToEndTest, AfterAWrongARightAndASkippedExerciseTheTwoMissedOnesAreWorkedOut)
{
    const ScratchFolder folder("seehow");
    LockstepGame game(folder,
                      {"--seed 11", "--scene Actividad", "--kind SUMA_Y_RESTA", "--variant 0"});
    game.Send("at 2.5 tap 540 960"); // the tutorial waits for a tap
    double t = 6;
    // Wrong, then put right: missed.
    const Screen wrongOne = game.Read(t);
    const Answer wrong = Solve(wrongOne.labels);
    t = Type(game, t, {wrong.numerator + 1, wrong.denominator}, true) + 1.7;
    t = Type(game, t, wrong, true) + 1.3;
    // Right at once: not missed.
    t = Type(game, t, Solve(game.Labels(t)), true) + 1.3;
    // Skipped: missed.
    const Screen skippedOne = game.Read(t);
    const Answer skipped = Solve(skippedOne.labels);
    std::ostringstream skip;
    skip << "at " << t + 0.1 << " tapobj buttonSkip";
    game.Send(skip.str());
    // Typed right and still in the boxes when the time runs out: judged right, not missed.
    Type(game, 110, Solve(game.Labels(110)), false);

    const Screen end = game.Read(128);
    ASSERT_TRUE(end.Shows("endOfActivityDisplay/card/seeHowButton"));
    EXPECT_EQ(end.Text("seeHowButton/label"), "See how");
    game.Send("at 128.2 tapobj seeHowButton");
    const Screen panel = game.Read(129);
    EXPECT_TRUE(panel.Shows("Content/item1"));
    EXPECT_FALSE(panel.Shows("Content/item2"));
    // Newest first.
    ExpectWorth(panel, "item0", skipped);
    EXPECT_EQ(panel.Text("item0/userAnswer/numerador"), "?");
    EXPECT_EQ(panel.Text("item0/steps/term0/numerador") + "/" +
                  panel.Text("item0/steps/term0/denominador"),
              FirstFraction(skippedOne));
    ExpectWorth(panel, "item1", wrong);
    EXPECT_EQ(panel.Text("item1/userAnswer/numerador"), std::to_string(wrong.numerator + 1));
    EXPECT_EQ(panel.Text("item1/steps/term0/numerador") + "/" +
                  panel.Text("item1/steps/term0/denominador"),
              FirstFraction(wrongOne));

    game.Send("at 129.5 key escape");
    EXPECT_FALSE(game.Read(130).Shows("mistakesPanel/card"));
    game.Send("at 130.5 quit");
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
