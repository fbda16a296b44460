// A button that fires only after being held down for a while, for what a young child should not
// reach on their own. A bar fills while it is held; letting go early, as a tap does, empties the
// bar and reports the refusal so the screen can say how it works.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

#include <functional>
#include <optional>

class HoldButton : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::BeginDragHandler {
public:
    float holdSeconds = 2.0f;
    // Its width grows from 0 to fillWidth while the button is held.
    engine::WeakRef<engine::GameObject> fill;
    float fillWidth = 0;
    std::function<void()> onHeld;
    std::function<void()> onTooShort;

    // From 0 (not held) to 1 (held long enough).
    float Progress() const { return held / holdSeconds; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    // A press that slides away into a drag is let go early too.
    void OnBeginDrag(const engine::PointerEventData& data) override;
    // Forgets the press under way, and empties the bar, without calling it too short: for when
    // what the button stands on closes under the finger.
    void Reset();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release(engine::PointerId pointerId);

    std::optional<engine::PointerId> pointer;
    float held = 0;
};
