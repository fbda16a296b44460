// The pointer events a component can receive, pointer by pointer (the mouse, each finger). An
// event goes to the first object, from the hit one up through its ancestors, that has a component
// handling it; drags are negotiated instead (see EventSystem).
#pragma once

#include "engine/pointer_id.h"
#include "engine/vec.h"

namespace engine {

struct PointerEventData {
    PointerId pointerId = kMousePointer;
    // On the reference canvas.
    Vector2 position;
    Vector2 pressPosition;
    // The move since the previous drag step; for the step that begins a drag, since the press.
    Vector2 delta;
    // Position and delta in the receiving component's own space, where its object's
    // RectTransform::LocalRect lives: a drag on a subtree turned upside down moves the way that
    // subtree sees it.
    Vector2 localPosition;
    Vector2 localDelta;
    // Wheel steps, for OnScroll: y > 0 turned away from the user, towards the top of a list.
    Vector2 scrollDelta;
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Enter and exit follow the mouse only: a finger has no hover.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// Received by the component that took a drag, and by the component that took the press when
// that press became someone else's drag (a button releases itself there without firing).
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// A component that can take drags. When a press moves past the touch slop, the drag handlers
// from the pressed object up are asked in turn; the first that wants the drag gets its steps
// (and its begin and end, when it handles those too).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A press began on this object or below it, before anyone knows whether it will be a drag.
    virtual void OnPressWithin(const PointerEventData&) {}
    // Whether to take the drag this press became; `data.localDelta` is the whole move so far.
    virtual bool WantsDrag(const PointerEventData&) { return true; }
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// The mouse wheel turned over this object or below it.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

} // namespace engine
