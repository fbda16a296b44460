// Delivers pointer events to the UI, each pointer (the mouse, every finger) on its own: a raycast
// from the topmost drawn graphic down (skipping inactive objects, subtrees whose fade group does
// not block raycasts, and whatever lies outside the clip of a RectMask above it) finds the
// target, and an event goes to the first object from there up that handles it, with the position
// and the move in that handler's own space.
//
// Per pointer: the pressed object, where the press began, and whether and to whom it became a
// drag; the state is made by a press and erased by the release. Down and up on the same click
// target without a drag make a click. A press that moves further than the touch slop becomes a
// drag: the drag handlers from the pressed object up are asked in turn whether they want it, and
// the first that accepts gets its begin, its steps and its end, while the component that took
// the press hears OnBeginDrag (a button releases itself there without firing). A cancel releases
// a pointer without a click, and so does a second press for a pointer that is still down. Enter
// and exit follow the mouse only; the wheel goes to the scroll handler under the mouse.
#pragma once

#include "engine/input.h"
#include "engine/pointer_handlers.h"
#include "engine/scene_walker.h"
#include "engine/weak_ref.h"

#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;

class EventSystem {
public:
    // A child's tap wobbles: 18 logical pixels, the slop that made small targets easy to hit, at
    // about 2 canvas pixels each (a tablet shows the canvas at about 1.5 a logical pixel, a phone
    // at about 3).
    static constexpr float kTouchSlop = 36.0f;

    EventSystem();

    void Dispatch(Engine& engine);
    // The topmost raycast target under a canvas position, or none.
    GameObject* Raycast(Engine& engine, Vector2 position);
    // Pointers pressed now.
    std::size_t PressedPointers() const { return pointers.size(); }

private:
    struct Pointer {
        PointerId id = kMousePointer;
        Vector2 pressPosition;
        Vector2 position;
        // Where the previous drag step ended: the press until the drag begins.
        Vector2 dragFrom;
        WeakRef<GameObject> pressed;
        WeakRef<Component> pressHandler;
        WeakRef<Component> dragHandler;
        bool dragging = false;
    };

    template <class Handler>
    static Handler* FindHandler(GameObject* object, Component** handlerComponent = nullptr);
    template <class Handler>
    static void Send(GameObject* from, void (Handler::*method)(const PointerEventData&),
                     PointerEventData data);
    template <class Handler>
    static void SendTo(Component* component, void (Handler::*method)(const PointerEventData&),
                       PointerEventData data);
    static PointerEventData Localized(PointerEventData data, const GameObject& receiver);
    static PointerEventData DataOf(const Pointer& pointer);

    Pointer* Find(PointerId id);
    void Down(Engine& engine, PointerId id, Vector2 position);
    void Move(Engine& engine, PointerId id, Vector2 position);
    void BeginDrag(Pointer& pointer);
    static Component* FindDragTaker(GameObject* pressed, const PointerEventData& data);
    // Ends a pointer at its last known position.
    void Release(Engine& engine, PointerId id, bool mayClick);
    void Click(Engine& engine, const Pointer& pointer, const PointerEventData& data);
    void Wheel(Engine& engine, Vector2 position, Vector2 steps);
    void SetHovered(GameObject* object, Vector2 position);

    SceneWalker walker;
    std::vector<Pointer> pointers;
    WeakRef<GameObject> hovered;
};

} // namespace engine
