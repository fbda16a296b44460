/*
 * Turns a frame number into at most one queued pointer event, keeping no state between calls, so
 * the caller must count frames up from 0 without gaps.
 */
#include "scroll_hand.h"

#include "engine/input.h"

namespace {

float SweepY(int frame)
{
    // A triangle wave: frame 0 gives 1500, frame 30 gives 1000, frame 60 gives 500, frame 90 gives
    // 1000 again.
    const int phase = frame % kSweepFrames;
    const int half = kSweepFrames / 2;
    const int fromTop = phase < half ? phase : kSweepFrames - phase;
    return 1500.0f - 1000.0f * static_cast<float>(fromTop) / static_cast<float>(half);
}

} // namespace

void QueueHand(Hand hand, int frame)
{
    constexpr engine::PointerId kFinger = 1;
    using engine::Input;
    using engine::PointerAction;
    if (hand == Hand::Dragging) {
        // Only frame 0 presses and nothing releases, so all sweeps belong to one drag.
        Input::QueuePointer(frame == 0 ? PointerAction::Down : PointerAction::Move,
                            {540, SweepY(frame)}, kFinger);
        return;
    }
    constexpr int kFlickFrames = 6;
    const int phase = frame % kSweepFrames;
    if (hand != Hand::Flicking || phase > kFlickFrames) {
        return;
    }
    // Even throws go from y 950 to 590 over phases 0 to 6, odd ones from 950 to 1310.
    const float direction = (frame / kSweepFrames) % 2 == 0 ? -1.0f : 1.0f;
    const engine::Vector2 at{540, 950 + direction * 60.0f * static_cast<float>(phase)};
    Input::QueuePointer(phase == 0              ? PointerAction::Down
                        : phase == kFlickFrames ? PointerAction::Up
                                                : PointerAction::Move,
                        at, kFinger);
}
