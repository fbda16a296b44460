/*
 * Feeds short text scripts to a ScriptPlayer and checks what comes out: pointer events in the
 * engine's input queue, calls to the hooks, the returned status and the error text. Time is the
 * number a test passes to RunDue, so nothing waits on a clock. The pointer queue is static and
 * shared by the tests, so one helper empties it as it reads, and the fixture resets it before and
 * after each of its tests.
 */
#include "app/script_player.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/scroll_rect_ex.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::PointerAction;

// A pointer event cut down to the fields the touch test compares; the defaulted equality lets
// EXPECT_EQ match whole vectors, order included.
struct Queued {
    PointerAction action;
    engine::PointerId id;
    engine::Vector2 position;
    friend bool operator==(const Queued&, const Queued&) = default;
};

std::vector<Queued> TakeQueue()
{
    // The events are copied before the queue is cleared. Without the clear, the two Down events of
    // time 0 would turn up again in the check at 0.25.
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
                                    [](const std::string&) { return true; }, [](bool) {}};
    // Running is expected even after the last line has played: the end of a script shows in
    // Finished, not in the status.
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

// A list of ten items 200 apart in a viewport 480 tall: items 0 and 1 show whole, item 2 shows
// its top but not its centre, the rest lie below.
class ScriptPlayerTapObjTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.RegisterScene("List", [](engine::Scene& scene) {
            engine::GameObject* viewport = scene.CreateObject("list");
            viewport->Transform().Place({0, 0}, {0, 100}, {1080, 480});
            engine::ScrollRectEx* scroll = engine::ScrollRectEx::Build(*viewport, 2000);
            for (int i = 0; i < 10; ++i) {
                engine::GameObject* item = scroll->content->AddChild("item" + std::to_string(i));
                item->Transform().Place({0, 0}, {0, i * 200.0f}, {1080, 180});
                item->AddComponent<engine::Image>();
            }
        });
        engine.LoadSceneNow("List");
        engine::Input::Reset();
    }
    void TearDown() override { engine::Input::Reset(); }

    // Runs a one-line script at time 0, so the line must begin with "at 0" to be due. The player
    // stays a member so that a test can still ask it for its Error.
    ScriptPlayer::Status Run(const std::string& line)
    {
        script = std::istringstream(line + "\n");
        player = ScriptPlayer::FromStream(script);
        return player->RunDue(0, engine, {});
    }

    // Members are destroyed in reverse order, so the player goes before the stream it was made
    // from and the engine it ran on.
    engine::Engine engine;
    std::istringstream script;
    std::unique_ptr<ScriptPlayer> player;
};

TEST_F(ScriptPlayerTapObjTest, AnItemWhoseCentreShowsIsTapped)
{
    EXPECT_EQ(Run("at 0 tapobj item1"), ScriptPlayer::Status::Running);
    ASSERT_EQ(engine::Input::PointerQueue().size(), 1u);
    // The viewport starts at y 100, item1 lies 200 down the content and half its height of 180 is
    // 90, so the tap lands at 390.
    EXPECT_FLOAT_EQ(engine::Input::PointerQueue()[0].position.y, 100 + 200 + 90);
}

TEST_F(ScriptPlayerTapObjTest, AnItemScrolledOutOfItsListIsAScriptErrorAndNoTap)
{
    // item2 spans 400 to 580 in the content, so its centre at 490 is 10 past the viewport's 480
    // although its top shows. item9 starts at 1800, wholly out of sight.
    for (const char* item : {"item2", "item9"}) {
        EXPECT_EQ(Run(std::string("at 0 tapobj ") + item), ScriptPlayer::Status::Failed);
        EXPECT_EQ(player->Error(), std::string("script line 1: the object ") + item +
                                       " lies outside the visible part of its list; scroll it "
                                       "into view first");
        EXPECT_TRUE(engine::Input::PointerQueue().empty()) << item;
    }
}

} // namespace

namespace {

// The desktop's hide and show reach the game in the order and at the times the script gives.
TEST(ScriptPlayerTest, WindowCommandsHideAndShowTheWindowInTurn)
{
    engine::Engine engine;
    std::istringstream script("at 1 window hide\nat 3 window show\n");
    auto player = ScriptPlayer::FromStream(script);
    std::vector<bool> hidden;
    const ScriptPlayer::Hooks hooks{[](const std::string&) { return true; },
                                    [](const std::string&) { return true; },
                                    [&hidden](bool hide) { hidden.push_back(hide); }};
    // 0.5 comes before both lines and 2.0 between them, so the check at 2.0 also shows that hide
    // is not repeated on a later step.
    for (double time : {0.5, 1.0, 2.0, 3.0}) {
        EXPECT_EQ(player->RunDue(time, engine, hooks), ScriptPlayer::Status::Running);
        if (time == 2.0) {
            EXPECT_EQ(hidden, std::vector<bool>{true});
        }
    }
    EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
    EXPECT_TRUE(player->Finished());
}

} // namespace
