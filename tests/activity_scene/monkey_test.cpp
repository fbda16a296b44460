#include "actividad_harness.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "exercises/activity_kind_names.h"
#include "presentation/curtains_manager.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct Played {
    ActivityKind kind;
    int variant;
};

class MonkeyTest : public ::testing::TestWithParam<Played> {};

// Ten minutes of a child hammering the screen and the keyboard: random taps, drags and keys,
// through several ends of the activity (the end display's buttons get hit too) and visits to the
// selector, which starts the next activity. Nothing may crash, hang or trip the sanitizers.
TEST_P(MonkeyTest, TenMinutesOfRandomTapsAndKeysKeepTheGameRunning)
{
    engine::LogCapture quiet;
    ActividadHarness game(
        {.kind = GetParam().kind, .variant = GetParam().variant, .tutorials = true});
    std::mt19937 monkey(20261223);
    std::uniform_real_distribution<float> x(0, 1080);
    std::uniform_real_distribution<float> y(0, 1920);
    std::uniform_int_distribution<int> action(0, 9);
    std::uniform_int_distribution<int> key(0, static_cast<int>(engine::KeyCode::Count) - 1);
    engine::Vector2 held{};
    bool pointerDown = false;
    constexpr int kPatienceFrames = 600;
    int selectorFrames = 0;
    bool visitedSelector = false;
    while (engine::Time::GameTime() < 600) {
        switch (action(monkey)) {
        case 0:
        case 1:
        case 2:
            held = {x(monkey), y(monkey)};
            engine::Input::QueuePointer(engine::PointerAction::Down, held);
            pointerDown = true;
            break;
        case 3:
            if (pointerDown) {
                held = held + engine::Vector2{x(monkey) - 540, y(monkey) - 960} * 0.1f;
                engine::Input::QueuePointer(engine::PointerAction::Move, held);
            }
            break;
        case 4:
        case 5:
            engine::Input::QueuePointer(engine::PointerAction::Up, held);
            pointerDown = false;
            break;
        case 6:
            engine::Input::PressKey(static_cast<engine::KeyCode>(key(monkey)));
            break;
        case 7:
            engine::Input::ReleaseKey(static_cast<engine::KeyCode>(key(monkey)));
            break;
        default:
            break;
        }
        game.GetEngine().RunFrame(ActividadHarness::kDt);
        engine::Input::BeginFrame();
        // The ways out lead to the selector, where the child goes on hammering; one who has not
        // found the start button after a while is shown it.
        const bool onSelector = game.GetEngine().ActiveScene().Name() == "ActivitySelector";
        selectorFrames = onSelector ? selectorFrames + 1 : 0;
        if (selectorFrames > kPatienceFrames && CurtainsManager::AcceptsRequests()) {
            held = game.Find("startButtonUI")->Transform().WorldRect().Center();
            engine::Input::QueuePointer(engine::PointerAction::Down, held);
            pointerDown = true;
            selectorFrames = 0;
        }
        visitedSelector = visitedSelector || onSelector;
    }
    EXPECT_TRUE(visitedSelector);
    EXPECT_FALSE(game.audio.Records().empty());
    int starts = 0;
    for (const auto& event : game.analytics.Events()) {
        starts += event.name == "scene_activity";
    }
    EXPECT_GT(starts, 1) << "the monkey should have reached the end display and played again";
}

// The typed variant once, and the multiple choice of every kind.
INSTANTIATE_TEST_SUITE_P(
    Runs, MonkeyTest,
    ::testing::Values(Played{ActivityKind::SUMA_Y_RESTA, 0}, Played{ActivityKind::REPRESENTA, 1},
                      Played{ActivityKind::FRACCIONES_EQUIVALENTES, 1},
                      Played{ActivityKind::SIMPLIFICA, 1}, Played{ActivityKind::SUMA_Y_RESTA, 1},
                      Played{ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, 1},
                      Played{ActivityKind::MULTIPLICA, 1}, Played{ActivityKind::DIVIDE, 1}),
    [](const auto& info) {
        return std::string(ActivityKindName(info.param.kind)) + "_V" +
               std::to_string(info.param.variant);
    });

} // namespace
