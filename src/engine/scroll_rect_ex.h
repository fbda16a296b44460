// A vertical scroll view. Its object is the viewport; `content`, a direct child, is the list that
// moves up and down inside it. A finger drags the list, and on release it flies on with the speed
// of the last tenth of a second, slowing down with the time that passes (the same fling travels
// as far at any frame rate); pulled past an end it gives way less and less and springs back when
// let go. A new touch stops a fling; the mouse wheel scrolls it too.
//
// It takes a drag only when the drag begins mostly vertical, so one that begins mostly sideways
// goes on to the drag handlers of its parents instead (a pager around the list). Below it, a
// RectMask clips the items to the viewport, for drawing and for hits.
//
// A scene makes one with Build(viewport), fills the returned content with items laid out from
// its top, and gives the content its height.
#pragma once

#include "engine/component.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

#include <array>
#include <cstddef>

namespace engine {

class ScrollRectEx : public Component,
                     public DragHandler,
                     public BeginDragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
public:
    WeakRef<GameObject> content;
    // A fling's speed falls as exp(-deceleration * seconds): 2 halves it in about 0.35 s.
    float deceleration = 2.0f;
    // The rate (per second) of the critically damped spring that brings an overscrolled list
    // back to its end: 12 settles in about half a second.
    float springRate = 12.0f;
    // Canvas units the list moves per wheel step.
    float wheelStep = 120.0f;

    // Makes `viewport` a scroll view: adds a RectMask, a transparent image so that the gaps
    // between items can be dragged too (when the viewport has no graphic of its own) and a child
    // "Content" spanning the viewport's width from its top, `contentHeight` tall.
    static ScrollRectEx* Build(GameObject& viewport, float contentHeight);

    // 1 with the top of the list at the top of the viewport, 0 with its bottom at the bottom; 1
    // when the list fits.
    float VerticalNormalizedPosition() const;
    // Clamped to 0..1; stops a fling.
    void SetVerticalNormalizedPosition(float value);
    // Canvas units per second the list is flying; positive while it moves up, bringing its end
    // into view.
    float Velocity() const { return velocity; }
    bool IsDragging() const { return dragging; }

    void OnPressWithin(const PointerEventData& data) override;
    bool WantsDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Sample {
        double time = 0;
        float offset = 0;
    };

    RectTransform* ContentTransform() const;
    // How far the top of the list is above the top of the viewport.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    float ViewHeight() const;
    // What the list shows for a drag that asks for `raw`: past an end it gives way less and less.
    float Stretched(float raw) const;
    float Unstretched(float shown) const;
    void AddSample(float offset);
    float ReleaseVelocity() const;
    // One frame without a finger: an overscrolled list follows its spring, a fling its slowing
    // flight. Each returns the new offset and leaves the new velocity.
    float Advance(float offset, float dt);
    // Seconds the fling takes to cover `distance`; infinite when it stops short of it.
    float FlightTime(float distance) const;
    float Fly(float offset, float dt);
    float Spring(float offset, float end, float dt);

    float velocity = 0;
    float rawOffset = 0;
    bool dragging = false;
    PointerId dragPointer = kMousePointer;
    std::array<Sample, 16> samples{};
    std::size_t sampleCount = 0;
    std::size_t nextSample = 0;
};

} // namespace engine
