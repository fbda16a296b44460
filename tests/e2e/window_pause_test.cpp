#include "exercise_reader.h"
#include "lockstep_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using Labels = std::map<std::string, std::string>;

const std::vector<std::string> kActivity = {"--seed 5", "--scene Actividad", "--kind MULTIPLICA",
                                            "--variant 0"};

// What the screen shows 10 s into the exercise, in a run that is never hidden.
Labels ShownWithoutHiding(const std::filesystem::path& folder)
{
    LockstepGame game(folder, kActivity);
    game.Send("at 2.5 tap 540 960"); // the tutorial waits for a tap
    const Labels shown = game.Labels(20.5);
    game.Send("at 21 quit");
    EXPECT_EQ(game.Finish(), 0);
    return shown;
}

// Hidden for half a minute in the middle of an exercise, the game comes back where it was: the
// countdown has not lost a second, and ten seconds later everything on screen is as it is ten
// seconds later in a run that was never hidden.
TEST(WindowPauseTest, AHiddenWindowStopsTheCountdownAndTheGameGoesOnWhereItWas)
{
    const ScratchFolder folder("window-pause");
    const Labels reference = ShownWithoutHiding(folder / "shown");
    LockstepGame game(folder / "hidden", kActivity);
    game.Send("at 2.5 tap 540 960");
    const std::string beforeHiding = game.Read(10.4).Text("timerDisplay");
    ASSERT_FALSE(beforeHiding.empty());
    game.Send("at 10.5 window hide");
    EXPECT_EQ(game.Read(25).Text("timerDisplay"), beforeHiding);
    game.Send("at 40.5 window show");
    EXPECT_EQ(game.Read(40.6).Text("timerDisplay"), beforeHiding);
    EXPECT_EQ(game.Labels(50.5), reference);
    game.Send("at 51 quit");
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
