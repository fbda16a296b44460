#include "app/script_player.h"
#include "engine/engine.h"
#include "engine/input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using engine::PointerAction;

struct Queued {
    PointerAction action;
    engine::PointerId id;
    engine::Vector2 position;
    friend bool operator==(const Queued&, const Queued&) = default;
};

std::vector<Queued> TakeQueue()
{
    std::vector<Queued> taken;
    for (const engine::PointerEvent& event : engine::Input::PointerQueue()) {
        taken.push_back({event.action, event.id, event.position});
    }
    engine::Input::PointerQueue().clear();
    return taken;
}

// Two fingers down at once, held, and lifted in the other order: each keeps its own id, and
// unlike a tap nothing is released for them.
TEST(ScriptPlayerTest, TouchesAreEachTheirOwnFingerAndStayDownUntilLifted)
{
    engine::Engine engine;
    std::istringstream script("at 0 touch down 1 10 20\n"
                              "at 0 touch down 2 30 40\n"
                              "at 0.5 touch move 1 12 22\n"
                              "at 0.5 touch up 2 30 40\n"
                              "at 1 touch up 1 12 22\n");
    auto player = ScriptPlayer::FromStream(script);
    const ScriptPlayer::Hooks hooks{[](const std::string&) { return true; },
                                    [](const std::string&) { return true; }};
    const auto run = [&](double time) {
        EXPECT_EQ(player->RunDue(time, engine, hooks), ScriptPlayer::Status::Running);
        return TakeQueue();
    };
    EXPECT_EQ(run(0), (std::vector<Queued>{{PointerAction::Down, 1, {10, 20}},
                                           {PointerAction::Down, 2, {30, 40}}}));
    EXPECT_TRUE(run(0.25).empty());
    EXPECT_EQ(run(0.5), (std::vector<Queued>{{PointerAction::Move, 1, {12, 22}},
                                             {PointerAction::Up, 2, {30, 40}}}));
    EXPECT_EQ(run(1), (std::vector<Queued>{{PointerAction::Up, 1, {12, 22}}}));
    EXPECT_TRUE(player->Finished());
}

} // namespace
