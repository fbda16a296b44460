/*
 * Builds small scenes of recording components, queues pointer steps and compares the calls the
 * event system made with an expected list. The fixture holds one engine and one log; the recorders
 * write to the log, so its order is the order in which the handlers were called. A test must build
 * its scene before it runs steps, and table tests that reuse a scene clear the log before each
 * case.
 */
#include "pointer_recorder.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using ::testing::ElementsAreArray;

namespace {

constexpr float kFrame = 1.0f / 60;
// Targets are 260 wide, so the one at kLeft spans x 140 to 400 and the one at kRight 680 to 940:
// they never overlap, and a point belongs to one at most.
constexpr Vector2 kLeft{270, 960};
constexpr Vector2 kRight{810, 960};

struct Step {
    PointerAction action;
    PointerId id;
    Vector2 at;
};

class EventSystemTest : public ::testing::Test {
protected:
    // The builder runs inside LoadSceneNow, so pointers it hands out through captures are set when
    // Build returns. They belong to that scene, and a later Build replaces it.
    void Build(std::function<void(Scene&)> builder)
    {
        engine.RegisterScene("Stage", std::move(builder));
        engine.LoadSceneNow("Stage");
        engine.RunFrame(kFrame);
    }

    // A 260 x 200 raycast target centred on `centre` (in its parent's space).
    static GameObject* Target(GameObject* object, Vector2 centre)
    {
        object->Transform().Place({0, 0}, {centre.x - 130, centre.y - 100}, {260, 200});
        object->AddComponent<Image>();
        return object;
    }

    template <class T> T* Add(GameObject* object) { return object->AddComponent<T>(log); }

    // Queues all the steps first and then runs a single frame, so a whole gesture, even down, move
    // and up, has to be worked through in queue order within that frame.
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            Input::QueuePointer(step.action, step.at, step.id);
        }
        engine.RunFrame(kFrame);
    }

    // Declared before the engine so that it is destroyed after it: the recorders in the engine's
    // scene write here.
    EventLog log;
    Engine engine;
};

struct TwoTargetCase {
    const char* name;
    std::vector<Step> steps;
    EventLog expected;
};

// The cases share one scene, so each has to lift or cancel every pointer it presses. In the
// expected lines the number is the pointer id, and the mouse shows as 0.
TEST_F(EventSystemTest, EachPointerPressesAndReleasesItsOwnTarget)
{
    Build([this](Scene& scene) {
        Add<PressRecorder>(Target(scene.CreateObject("L"), kLeft));
        Add<PressRecorder>(Target(scene.CreateObject("R"), kRight));
    });
    using A = PointerAction;
    const TwoTargetCase cases[] = {
        {"two fingers released in the order they pressed",
         {{A::Down, 1, kLeft}, {A::Down, 2, kRight}, {A::Up, 1, kLeft}, {A::Up, 2, kRight}},
         {"L down 1", "R down 2", "L up 1", "L click 1", "R up 2", "R click 2"}},
        {"two fingers released the other way round",
         {{A::Down, 1, kLeft}, {A::Down, 2, kRight}, {A::Up, 2, kRight}, {A::Up, 1, kLeft}},
         {"L down 1", "R down 2", "R up 2", "R click 2", "L up 1", "L click 1"}},
        {"the mouse and a finger on one target each tap it",
         {{A::Down, kMousePointer, kLeft},
          {A::Down, 1, kLeft},
          {A::Up, 1, kLeft},
          {A::Up, kMousePointer, kLeft}},
         {"L down 0", "L down 1", "L up 1", "L click 1", "L up 0", "L click 0"}},
        {"a second press for a live pointer first releases it without a click",
         {{A::Down, 1, kLeft}, {A::Down, 1, kRight}, {A::Up, 1, kRight}},
         {"L down 1", "L up 1", "R down 1", "R up 1", "R click 1"}},
        {"a cancel releases without a click and the late up is ignored",
         {{A::Down, 1, kLeft},
          {A::Down, 2, kRight},
          {A::Cancel, 1, {}},
          {A::Up, 1, kLeft},
          {A::Up, 2, kRight}},
         {"L down 1", "R down 2", "L up 1", "R up 2", "R click 2"}},
        {"a release over another target clicks nothing",
         {{A::Down, 1, kLeft}, {A::Up, 1, kRight}},
         {"L down 1", "L up 1"}},
        {"one finger's drag leaves the other finger's tap alone",
         {{A::Down, 1, kLeft},
          {A::Down, 2, kRight},
          {A::Move, 2, kRight + Vector2{0, 90}},
          {A::Up, 2, kRight + Vector2{0, 90}},
          {A::Up, 1, kLeft}},
         {"L down 1", "R down 2", "R begin-drag 2", "R up 2", "L up 1", "L click 1"}},
        {"an up for a pointer that is not down is ignored", {{A::Up, 3, kLeft}}, {}},
    };
    for (const TwoTargetCase& c : cases) {
        log.clear();
        Run(c.steps);
        EXPECT_THAT(log, ElementsAreArray(c.expected)) << c.name;
        // A press left over would change what the next case sees, so the check runs after each
        // case and not once at the end.
        EXPECT_EQ(engine.Events().PressedPointers(), 0u) << c.name << ": state left behind";
    }
}

// The cancel is queued at {0, 0}, yet the target must be told (280, 965), where the move left the
// pointer. The press position stays at kLeft throughout.
TEST_F(EventSystemTest, AnUpCarriesTheLastKnownPositionWhenTheReleaseHasNone)
{
    PressRecorder* target = nullptr;
    Build(
        [&](Scene& scene) { target = Add<PressRecorder>(Target(scene.CreateObject("L"), kLeft)); });
    Run({{PointerAction::Down, 4, kLeft}, {PointerAction::Move, 4, kLeft + Vector2{10, 5}}});
    Run({{PointerAction::Cancel, 4, {}}});
    EXPECT_EQ(target->last.position, (kLeft + Vector2{10, 5}));
    EXPECT_EQ(target->last.pressPosition, kLeft);
}

struct TurnCase {
    float degrees;
    // Both local values are in the turned parent's space, not in screen space.
    Vector2 localPress;
    Vector2 localDrag;
};

// The half is turned, not the pad, but they share a centre, so the pad stays under the press. At
// 180 degrees the offset (-100, -100) from the centre becomes (100, 100), hence (640, 1540); at 90
// it becomes (-100, 100), hence (440, 1540), and a move of (100, 0) becomes (0, -100).
TEST_F(EventSystemTest, ATurnedSubtreeGetsPositionsAndMovesInItsOwnSpace)
{
    // The lower half of the canvas holds a 400 x 400 pad centred at (540, 1440); the press is
    // 100 up and 100 left of that centre on screen, and the finger then moves 100 to the right.
    const TurnCase cases[] = {
        {0, {440, 1340}, {100, 0}},
        {180, {640, 1540}, {-100, 0}},
        {90, {440, 1540}, {0, -100}},
    };
    for (const TurnCase& c : cases) {
        PressRecorder* press = nullptr;
        DragRecorder* drag = nullptr;
        Build([&](Scene& scene) {
            GameObject* half = scene.CreateObject("Half");
            half->Transform().Place({0.5f, 0.5f}, {0, 480}, {1080, 960});
            half->Transform().rotationZ = c.degrees;
            GameObject* pad = half->AddChild("Pad");
            pad->Transform().Place({0.5f, 0.5f}, {0, 0}, {400, 400});
            pad->AddComponent<Image>();
            press = Add<PressRecorder>(pad);
            drag = Add<DragRecorder>(pad);
        });
        Run({{PointerAction::Down, 1, {440, 1340}}});
        EXPECT_NEAR(press->last.localPosition.x, c.localPress.x, 0.01f) << c.degrees;
        EXPECT_NEAR(press->last.localPosition.y, c.localPress.y, 0.01f) << c.degrees;
        // A separate frame from the press, so that the press position is checked before the move
        // is delivered.
        Run({{PointerAction::Move, 1, {540, 1340}}});
        EXPECT_NEAR(drag->dragged.x, c.localDrag.x, 0.01f) << c.degrees;
        EXPECT_NEAR(drag->dragged.y, c.localDrag.y, 0.01f) << c.degrees;
        // Lifts the finger so that the next angle does not start with pointer 1 still down.
        Run({{PointerAction::Up, 1, {540, 1340}}});
    }
}

struct DragCase {
    const char* name;
    Vector2 move;
    EventLog expected;
    // What the taker was moved by, in all: the first step carries the move within the slop.
    Vector2 dragged;
};

// The button lies in Inner, which lies in Outer. Inner takes drags that are mostly vertical and
// Outer those mostly sideways, so each case shows whether the offer climbs past a handler that
// declines.
TEST_F(EventSystemTest, ADragGoesToTheFirstHandlerUpThePressThatWantsIt)
{
    DragRecorder* inner = nullptr;
    DragRecorder* outer = nullptr;
    Build([&](Scene& scene) {
        GameObject* pager = scene.CreateObject("Outer");
        pager->Transform().Stretch();
        outer = Add<DragRecorder>(pager);
        // The comparison is strict here and in Inner, so a move of exactly 45 by 45 is wanted by
        // neither.
        outer->wants = [](const PointerEventData& d) {
            return std::abs(d.localDelta.x) > std::abs(d.localDelta.y);
        };
        GameObject* list = pager->AddChild("Inner");
        list->Transform().Stretch();
        inner = Add<DragRecorder>(list);
        inner->wants = [](const PointerEventData& d) {
            return std::abs(d.localDelta.y) > std::abs(d.localDelta.x);
        };
        Add<PressRecorder>(Target(list->AddChild("Button"), kLeft));
    });
    const EventLog pressed{"Inner press-within 1", "Outer press-within 1", "Button down 1"};
    // Every case begins with the same press, so its three lines are put in front of what the case
    // itself expects.
    const auto with = [&pressed](EventLog rest) {
        EventLog all = pressed;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    const DragCase cases[] = {
        {"a vertical drag",
         {0, 60},
         with({"Button begin-drag 1", "Inner begin-drag 1", "Inner drag 1", "Inner drag 1",
               "Button up 1", "Inner end-drag 1"}),
         {0, 90}},
        {"a sideways drag",
         {-60, 10},
         with({"Button begin-drag 1", "Outer begin-drag 1", "Outer drag 1", "Outer drag 1",
               "Button up 1", "Outer end-drag 1"}),
         {-90, 15}},
        {"a drag nobody wants", {45, 45}, with({"Button begin-drag 1", "Button up 1"}), {}},
        {"a wobble within the slop stays a tap",
         {0, 20},
         with({"Button up 1", "Button click 1"}),
         {}},
    };
    for (const DragCase& c : cases) {
        log.clear();
        // The totals add up over a drag and the scene is shared, so they start from zero in each
        // case.
        inner->dragged = outer->dragged = {};
        const Vector2 end = kLeft + c.move;
        // The second move adds half of the first: {0, 60} ends at {0, 90}, and the wobble of {0,
        // 20} ends at {0, 30}, still within the slop. Every release is still over the button, for
        // example at (270, 1050) with its edge at 1060, so a missing click is due to the drag and
        // not to leaving the target.
        Run({{PointerAction::Down, 1, kLeft},
             {PointerAction::Move, 1, end},
             {PointerAction::Move, 1, end + c.move * 0.5f},
             {PointerAction::Up, 1, end + c.move * 0.5f}});
        EXPECT_THAT(log, ElementsAreArray(c.expected)) << c.name;
        // The log already shows which handler took the drag, so the sum is enough to check the
        // distance.
        EXPECT_EQ(inner->dragged + outer->dragged, c.dragged) << c.name;
    }
}

} // namespace
