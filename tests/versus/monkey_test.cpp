#include "match_harness.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "presentation/curtains_manager.h"
#include "versus/activity_manager_1vs1.h"
#include "versus/versus_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// Ten minutes of two children hammering their halves at once: two fingers pressing, dragging and
// lifting at random all over the screen, through several matches (the back and menu buttons get
// hit too, and the match starts again). Nothing may crash, hang or trip the sanitizers.
TEST(MatchMonkeyTest, TenMinutesOfTwoRandomFingersKeepTheMatchRunning)
{
    engine::LogCapture quiet;
    MatchHarness game({.kinds = {ActivityKind::REPRESENTA, ActivityKind::SUMA_Y_RESTA,
                                 ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM,
                                 ActivityKind::MULTIPLICA, ActivityKind::DIVIDE}});
    std::mt19937 monkey(20261224);
    std::uniform_real_distribution<float> x(0, 1080);
    std::uniform_real_distribution<float> y(0, 1920);
    std::uniform_int_distribution<int> action(0, 7);
    struct Finger {
        engine::PointerId id;
        engine::Vector2 at;
        bool down;
    };
    std::array<Finger, 2> fingers{Finger{1, {}, false}, Finger{2, {}, false}};
    int matches = 1;
    while (engine::Time::GameTime() < 600) {
        for (Finger& finger : fingers) {
            switch (action(monkey)) {
            case 0:
            case 1:
                finger.at = {x(monkey), y(monkey)};
                engine::Input::QueuePointer(engine::PointerAction::Down, finger.at, finger.id);
                finger.down = true;
                break;
            case 2:
                if (finger.down) {
                    finger.at =
                        finger.at + engine::Vector2{x(monkey) - 540, y(monkey) - 960} * 0.05f;
                    engine::Input::QueuePointer(engine::PointerAction::Move, finger.at, finger.id);
                }
                break;
            case 3:
            case 4:
                engine::Input::QueuePointer(engine::PointerAction::Up, finger.at, finger.id);
                finger.down = false;
                break;
            default:
                break;
            }
        }
        game.GetEngine().RunFrame(MatchHarness::kDt);
        engine::Input::BeginFrame();
        if (game.GetEngine().ActiveScene().Name() != VersusScene::kName &&
            CurtainsManager::AcceptsRequests()) {
            game.GetEngine().LoadScene(VersusScene::kName);
            ++matches;
        }
    }
    EXPECT_FALSE(game.audio.Records().empty());
    EXPECT_GT(matches, 1) << "the fingers should have found a way out and started again";
}

} // namespace
