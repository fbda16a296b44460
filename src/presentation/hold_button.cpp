/*
 * Follows one press at a time. The first pointer down claims the button, Update adds frame time
 * until holdSeconds is reached, and lifting or dragging that same pointer before then is a
 * refusal. Completion, refusal and disabling all pass through Reset, so a press ends in at most
 * one of the two callbacks.
 */
#include "presentation/hold_button.h"

#include "engine/game_object.h"
#include "engine/time.h"

#include <algorithm>

void HoldButton::OnPointerDown(const engine::PointerEventData& data)
{
    // A second finger landing meanwhile neither restarts the time nor takes over the press.
    if (!pointer) {
        pointer = data.pointerId;
        held = 0;
    }
}

void HoldButton::OnPointerUp(const engine::PointerEventData& data)
{
    Release(data.pointerId);
}

void HoldButton::OnBeginDrag(const engine::PointerEventData& data)
{
    Release(data.pointerId);
}

void HoldButton::Release(engine::PointerId pointerId)
{
    // After a completed hold pointer is empty, and an empty optional differs from every id, so the
    // late lift ends here without a callback.
    if (pointer != pointerId) {
        return;
    }
    Reset();
    if (onTooShort) {
        onTooShort();
    }
}

void HoldButton::Update()
{
    if (!pointer) {
        return;
    }
    // Capped so that Progress stops at 1 and the bar at fillWidth: with 2 seconds to hold, 1.95
    // plus a frame of 0.1 gives 2.
    held = std::min(held + engine::Time::DeltaTime(), holdSeconds);
    if (engine::GameObject* bar = fill.Get()) {
        bar->Transform().sizeDelta.x = fillWidth * Progress();
    }
    if (held >= holdSeconds) {
        // The finger still on the button lifts later; that lift is no refusal.
        Reset();
        if (onHeld) {
            onHeld();
        }
    }
}

void HoldButton::OnDisable()
{
    Reset();
}

void HoldButton::Reset()
{
    pointer.reset();
    held = 0;
    if (engine::GameObject* bar = fill.Get()) {
        bar->Transform().sizeDelta.x = 0;
    }
}
