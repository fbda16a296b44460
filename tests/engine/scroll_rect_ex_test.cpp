/*
 * Plays queued finger and wheel input into a real engine scene and checks where a ScrollRectEx
 * list ends up. The scene nests the list in a full-size pager that wants only sideways drags, and
 * fills it with items that record presses, so a test can see which of the three took a gesture.
 * Tests queue input, run frames to have it handled, then compare Offset(), the distance the
 * content has moved up from the top of the viewport. Tables of cases reload the scene for each
 * gesture so that no movement carries over.
 */
#include "pointer_recorder.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/scroll_rect_ex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;
using ::testing::Contains;
using ::testing::Not;

namespace {

constexpr float kFrame = 1.0f / 60;
// The viewport spans x 240..840 and y 400..1400; the list is 20 items of 180 every 200, so it
// scrolls by up to 3000.
constexpr Rect kViewport{240, 400, 600, 1000};
// The content is 4000 high and the viewport 1000, which leaves 3000 to scroll.
constexpr float kMaxOffset = 3000;
constexpr PointerId kFinger = 1;

class ScrollRectExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.RegisterScene("List", [this](Scene& scene) {
            GameObject* pager = scene.CreateObject("Pager");
            pager->Transform().Stretch();
            // The local pager is the GameObject and hides the member of the same name, which holds
            // its DragRecorder; hence the explicit this.
            this->pager = pager->AddComponent<DragRecorder>(log);
            this->pager->wants = [](const PointerEventData& d) {
                return std::abs(d.localDelta.x) > std::abs(d.localDelta.y);
            };
            viewport = pager->AddChild("List");
            viewport->Transform().Place({0, 0}, {kViewport.x, kViewport.y},
                                        {kViewport.width, kViewport.height});
            scroll = ScrollRectEx::Build(*viewport, 4000);
            for (int i = 0; i < 20; ++i) {
                GameObject* item = scroll->content->AddChild("Item" + std::to_string(i));
                // Item i starts i * 200 below the top of the content. At offset 0 item 1 covers y
                // 600 to 780, and its middle is the 690 of kOnItem.
                item->Transform().Place({0.5f, 0}, {0, i * 200.0f}, {560, 180});
                item->AddComponent<Image>();
                item->AddComponent<PressRecorder>(log);
            }
        });
        Load();
    }

    void Load()
    {
        // Runs the builder again, which refills pager, viewport and scroll; copies of these
        // pointers taken before a reload must not be kept.
        engine.LoadSceneNow("List");
        engine.RunFrame(kFrame);
        // Drops what the loading frame may have recorded, so a test sees only its own events.
        log.clear();
    }

    float Offset() const
    {
        return viewport->Transform().WorldRect().y - scroll->content->Transform().WorldRect().y;
    }

    void Frame(float dt = kFrame) { engine.RunFrame(dt); }
    void Frames(float seconds, float dt = kFrame)
    {
        // Rounding matters because the division is in floats: a quotient a hair below 6 would be
        // cut to 5 frames by a plain cast.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) {
            engine.RunFrame(dt);
        }
    }

    // A finger pressed at `from` moving at `velocity` (canvas units a second) for `seconds`, one
    // move a frame, then held still for `hold` seconds and lifted.
    void Swipe(Vector2 from, Vector2 velocity, float seconds, float hold, float dt = kFrame)
    {
        Input::QueuePointer(PointerAction::Down, from, kFinger);
        Frame(dt);
        const int frames = static_cast<int>(std::lround(seconds / dt));
        Vector2 at = from;
        for (int i = 1; i <= frames; ++i) {
            // Computed from the start rather than added up, so rounding errors do not build up
            // over the moves.
            at = from + velocity * (static_cast<float>(i) * dt);
            Input::QueuePointer(PointerAction::Move, at, kFinger);
            // Without a hold the finger lifts in the same frame as its last move. A frame of its
            // own for the lift would be one without movement, and could lower the release speed
            // that a fling starts from.
            if (i == frames && hold <= 0) {
                Input::QueuePointer(PointerAction::Up, at, kFinger);
            }
            Frame(dt);
        }
        if (hold > 0) {
            Frames(hold, dt);
            Input::QueuePointer(PointerAction::Up, at, kFinger);
            Frame(dt);
        }
    }

    // Declared before engine and so destroyed after it: the recorders in the scene are given this
    // log.
    EventLog log;
    Engine engine;
    DragRecorder* pager = nullptr;
    GameObject* viewport = nullptr;
    ScrollRectEx* scroll = nullptr;
};

// The middle of item 1, well inside the viewport.
constexpr Vector2 kOnItem{540, 690};

struct HandoffCase {
    const char* name;
    Vector2 velocity;
    float offset;
    float pagerMoved;
};

TEST_F(ScrollRectExTest, AVerticalDragScrollsASidewaysOneGoesToTheParentAndNeitherClicks)
{
    const HandoffCase cases[] = {
        {"vertical", {0, -1500}, 300, 0},
        {"sideways", {-1500, 100}, 0, -300},
    };
    for (const HandoffCase& c : cases) {
        Load();
        // Held still before the release: no fling.
        Swipe(kOnItem, c.velocity, 0.2f, 0.2f);
        Frames(1);
        EXPECT_NEAR(Offset(), c.offset, 0.01f) << c.name << ": the list follows the finger";
        EXPECT_NEAR(pager->dragged.x, c.pagerMoved, 0.01f) << c.name;
        EXPECT_FALSE(scroll->IsDragging()) << c.name;
        EXPECT_THAT(log, Contains("Item1 begin-drag 1")) << c.name << ": the item was released";
        EXPECT_THAT(log, Not(Contains("Item1 click 1"))) << c.name;
    }
}

struct FlingCase {
    const char* name;
    float startOffset;
    float speed;
    float restsAt;
};

TEST_F(ScrollRectExTest, AFlingComesToRestAtTheSamePlaceAtAnyFrameRate)
{
    // 0.2 s of the swipe move the list by a fifth of the speed; a fling then flies speed / 2 on.
    const FlingCase cases[] = {
        {"in the middle", 0, 1500, 300 + 750},
        {"into the bottom end", 2500, 2000, kMaxOffset},
    };
    for (const FlingCase& c : cases) {
        float restedAt[2] = {};
        const float rates[2] = {30, 120};
        for (int r = 0; r < 2; ++r) {
            const float dt = 1 / rates[r];
            Load();
            // Turns an offset into a normalized position, where 1 is the top: 2500 of 3000 becomes
            // about 0.167.
            scroll->SetVerticalNormalizedPosition(1 - c.startOffset / kMaxOffset);
            Swipe(kOnItem, {0, -c.speed}, 0.2f, 0, dt);
            EXPECT_GT(scroll->Velocity(), c.speed * 0.9f) << c.name << " at " << rates[r];
            Frames(4, dt);
            EXPECT_EQ(scroll->Velocity(), 0) << c.name << " at " << rates[r];
            restedAt[r] = Offset();
        }
        EXPECT_NEAR(restedAt[0], restedAt[1], 1.0f) << c.name;
        // In the middle, 300 from the swipe and 750 from the fling make 1050. The other case is at
        // 2900 when released and has 1000 of flight left, so the end at 3000 stops it.
        EXPECT_NEAR(restedAt[1], c.restsAt, 6.0f) << c.name;
    }
}

struct PullCase {
    const char* name;
    float normalized;
    float fingerSpeed;
    float end;
};

TEST_F(ScrollRectExTest, AListPulledPastAnEndGivesWayAndSpringsBack)
{
    const PullCase cases[] = {
        {"past the top", 1, 1500, 0},
        {"past the bottom", 0, -1500, kMaxOffset},
    };
    for (const PullCase& c : cases) {
        Load();
        scroll->SetVerticalNormalizedPosition(c.normalized);
        Input::QueuePointer(PointerAction::Down, kOnItem, kFinger);
        Frame();
        // Twelve moves of 1500 / 60 = 25 take the finger 300 past the end. The list must follow by
        // more than 50 but less than 180.
        for (int i = 1; i <= 12; ++i) {
            Input::QueuePointer(PointerAction::Move,
                                kOnItem + Vector2{0, c.fingerSpeed * i * kFrame}, kFinger);
            Frame();
        }
        const float pulled = std::abs(Offset() - c.end);
        EXPECT_GT(pulled, 50) << c.name;
        EXPECT_LT(pulled, 0.6f * 300) << c.name << ": the list gives way less than the finger";
        Input::QueuePointer(PointerAction::Up, kOnItem, kFinger);
        Frames(1.5f);
        // Exact equality is meant: the spring has to land on the end itself, not merely come close
        // to it.
        EXPECT_EQ(Offset(), c.end) << c.name;
        EXPECT_EQ(scroll->Velocity(), 0) << c.name;
    }
}

TEST_F(ScrollRectExTest, ANewTouchStopsAFling)
{
    Swipe(kOnItem, {0, -1500}, 0.2f, 0);
    Frames(0.1f);
    ASSERT_GT(scroll->Velocity(), 0);
    // A different pointer id from the swipe's, so the fling must stop for any new finger on the
    // list.
    Input::QueuePointer(PointerAction::Down, kOnItem, 2);
    Frame();
    const float stopped = Offset();
    Frames(0.5f);
    EXPECT_EQ(scroll->Velocity(), 0);
    EXPECT_EQ(Offset(), stopped);
}

struct PositionCase {
    float set;
    float offset;
    float reads;
};

TEST_F(ScrollRectExTest, TheNormalizedPositionRunsFromTheBottomToTheTop)
{
    const PositionCase cases[] = {
        {1, 0, 1}, {0, kMaxOffset, 0}, {0.25f, 2250, 0.25f}, {1.5f, 0, 1}, {-1, kMaxOffset, 0},
    };
    for (const PositionCase& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(Offset(), c.offset, 0.01f) << c.set;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.reads, 1e-5f) << c.set;
    }
    scroll->SetVerticalNormalizedPosition(0);
    const Rect list = scroll->content->Transform().WorldRect();
    EXPECT_NEAR(list.y + list.height, kViewport.y + kViewport.height, 0.01f)
        << "at 0 the bottom of the list is at the bottom of the viewport";
}

TEST_F(ScrollRectExTest, TheWheelOverTheListScrollsItWithinItsEnds)
{
    Input::QueueWheel(kOnItem, {0, -1});
    Frame();
    EXPECT_NEAR(Offset(), scroll->wheelStep, 0.01f);
    // x 100 lies left of the viewport, which begins at 240.
    Input::QueueWheel({100, 690}, {0, -1});
    Frame();
    EXPECT_NEAR(Offset(), scroll->wheelStep, 0.01f) << "the wheel beside the list";
    // Three steps back from one step down would pass the top, so the list stops at exactly 0.
    Input::QueueWheel(kOnItem, {0, 3});
    Frame();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollRectExTest, ItemsAreHitOnlyInsideTheViewport)
{
    // Item 5 lies just below the viewport until the list moves up by 100; then its top 100 show.
    const Vector2 insideAfterScroll{540, 1350};
    const Vector2 belowViewport{540, 1450};
    GameObject* item5 = scroll->content->Find("Item5");
    EXPECT_NE(engine.Events().Raycast(engine, insideAfterScroll), item5);
    // Item 5 moves from 1400..1580 to 1300..1480. The point at 1350 is then on its visible part,
    // while 1450 is on the item but below the viewport's edge at 1400.
    scroll->SetVerticalNormalizedPosition(1 - 100 / kMaxOffset);
    EXPECT_EQ(engine.Events().Raycast(engine, insideAfterScroll), item5);
    EXPECT_EQ(engine.Events().Raycast(engine, belowViewport), nullptr)
        << "the part of item 5 below the viewport is clipped";
}

} // namespace
