/*
 * Turns queued pointer events into calls on handler components. A press becomes a Pointer entry,
 * found again by its id, that holds weak references to the pressed object and its handlers; later
 * moves and the release work from that entry, and a release ends a drag or may become a click. The
 * object under a position comes from a walk of the tree, and most handlers are found by climbing
 * from it towards the root. Each receiver gets the position and delta in its own local space.
 */
#include "engine/event_system.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Room for every finger of two children without reallocating in the middle of a game.
constexpr std::size_t kPointerRoom = 20;

bool Hits(const WalkNode& node, Vector2 position)
{
    // The clip is compared with the position as given, but the rectangle belongs to the node's own
    // space, so the position is first taken through the inverse of its matrix. A rotated or scaled
    // node is thus hit on its true shape.
    if (node.clip && !node.clip->Contains(position)) {
        return false;
    }
    const Vector2 local = node.world.Inverse().Apply(position);
    return node.rect.Contains(local);
}

} // namespace

EventSystem::EventSystem()
{
    pointers.reserve(kPointerRoom);
}

template <class Handler>
Handler* EventSystem::FindHandler(GameObject* object, Component** handlerComponent)
{
    // The nearest active handler wins, and a disabled one lets the search climb on. When none is
    // found `handlerComponent` is left untouched, so callers set it to null beforehand.
    for (GameObject* node = object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) {
                if (handlerComponent) {
                    *handlerComponent = component.get();
                }
                return handler;
            }
        }
    }
    return nullptr;
}

PointerEventData EventSystem::Localized(PointerEventData data, const GameObject& receiver)
{
    const Affine toLocal = receiver.Transform().WorldMatrix().Inverse();
    data.localPosition = toLocal.Apply(data.position);
    // A delta is a displacement, not a point, so it is converted as a vector. The press position
    // is not converted.
    data.localDelta = toLocal.ApplyVector(data.delta);
    return data;
}

template <class Handler>
void EventSystem::Send(GameObject* from, void (Handler::*method)(const PointerEventData&),
                       PointerEventData data)
{
    Component* component = nullptr;
    if (Handler* handler = FindHandler<Handler>(from, &component)) {
        (handler->*method)(Localized(data, component->Owner()));
    }
}

template <class Handler>
void EventSystem::SendTo(Component* component, void (Handler::*method)(const PointerEventData&),
                         PointerEventData data)
{
    // Unlike Send, this does not climb. The cast of a null component gives null, so an event for a
    // handler that is gone is dropped.
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsActiveAndEnabled()) {
        (handler->*method)(Localized(data, component->Owner()));
    }
}

PointerEventData EventSystem::DataOf(const Pointer& pointer)
{
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = pointer.position;
    data.pressPosition = pointer.pressPosition;
    // Measured from where the last drag step ended. After a press at x = 100, a drag that begins
    // at 112 reports 12, the whole way so far; a move on to 115 then reports 3.
    data.delta = pointer.position - pointer.dragFrom;
    data.dragging = pointer.dragging;
    return data;
}

GameObject* EventSystem::Raycast(Engine& engine, Vector2 position)
{
    GameObject* hit = nullptr;
    walker.Walk(engine, [&](const WalkNode& node) {
        if (!node.raycastable) {
            return;
        }
        const Graphic* graphic = node.object->GetComponent<Graphic>();
        if (graphic && graphic->raycastTarget && graphic->Enabled() && Hits(node, position)) {
            // The walk does not stop at a match: each hit replaces the one before, so the last one
            // visited wins.
            hit = node.object;
        }
    });
    return hit;
}

void EventSystem::Dispatch(Engine& engine)
{
    std::vector<PointerEvent>& queue = Input::PointerQueue();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Copied, because a handler may queue more events and move the storage. Those are
        // dispatched in this same loop, before the queue is cleared.
        const PointerEvent event = queue[i];
        switch (event.action) {
        case PointerAction::Down:
            Down(engine, event.id, event.position);
            break;
        case PointerAction::Move:
            Move(engine, event.id, event.position);
            break;
        case PointerAction::Up:
            if (Pointer* pointer = Find(event.id)) {
                // Click looks for the object under the pointer's stored position, so the place of
                // the release must be stored first.
                pointer->position = event.position;
                Release(engine, event.id, true);
            }
            break;
        case PointerAction::Cancel:
            Release(engine, event.id, false);
            break;
        case PointerAction::Wheel:
            Wheel(engine, event.position, event.wheel);
            break;
        }
    }
    queue.clear();
}

EventSystem::Pointer* EventSystem::Find(PointerId id)
{
    auto found = std::find_if(pointers.begin(), pointers.end(),
                              [id](const Pointer& pointer) { return pointer.id == id; });
    return found == pointers.end() ? nullptr : &*found;
}

void EventSystem::SetHovered(GameObject* object, Vector2 position)
{
    // An object destroyed while hovered reads as null here, so no exit is sent for it.
    GameObject* previous = hovered.Get();
    if (previous == object) {
        return;
    }
    PointerEventData data;
    data.position = position;
    Send(previous, &PointerExitHandler::OnPointerExit, data);
    hovered = WeakRef<GameObject>(object);
    Send(object, &PointerEnterHandler::OnPointerEnter, data);
}

void EventSystem::Down(Engine& engine, PointerId id, Vector2 position)
{
    // The release of this pointer went missing: it ends where it was last seen, without a click.
    Release(engine, id, false);
    GameObject* hit = Raycast(engine, position);
    // Only the mouse hovers; a touch leaves the hovered object as it is.
    if (id == kMousePointer) {
        SetHovered(hit, position);
    }
    Pointer pressedPointer;
    pressedPointer.id = id;
    pressedPointer.pressPosition = pressedPointer.position = pressedPointer.dragFrom = position;
    pressedPointer.pressed = WeakRef<GameObject>(hit);
    const PointerEventData data = DataOf(pressedPointer);
    // Every scroll view above the press hears of it first, so a new touch stops a fling.
    for (GameObject* node = hit; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            SendTo(component.get(), &DragHandler::OnPressWithin, data);
        }
    }
    Component* handlerComponent = nullptr;
    if (auto* handler = FindHandler<PointerDownHandler>(hit, &handlerComponent)) {
        pressedPointer.pressHandler = WeakRef<Component>(handlerComponent);
        handler->OnPointerDown(Localized(data, handlerComponent->Owner()));
    }
    // The entry joins the list after the press handlers have run, so until then a search for this
    // id finds nothing.
    pointers.push_back(std::move(pressedPointer));
}

void EventSystem::Move(Engine& engine, PointerId id, Vector2 position)
{
    if (id == kMousePointer) {
        SetHovered(Raycast(engine, position), position);
    }
    Pointer* pointer = Find(id);
    if (!pointer) {
        return;
    }
    pointer->position = position;
    const Vector2 moved = position - pointer->pressPosition;
    // Once begun, a drag lasts until the release, even if the pointer returns to where it was
    // pressed, so that press can no longer click.
    if (!pointer->dragging && std::hypot(moved.x, moved.y) > kTouchSlop) {
        BeginDrag(*pointer);
    }
    if (pointer->dragging) {
        // Taken before dragFrom moves on; the other way round the delta would be zero.
        const PointerEventData data = DataOf(*pointer);
        pointer->dragFrom = position;
        SendTo(pointer->dragHandler.Get(), &DragHandler::OnDrag, data);
    }
}

Component* EventSystem::FindDragTaker(GameObject* pressed, const PointerEventData& data)
{
    for (GameObject* node = pressed; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<DragHandler*>(component.get());
            // A handler that declines the drag leaves it to the next one up the tree, so an inner
            // component can pass on a drag that an outer one wants.
            if (handler && component->IsActiveAndEnabled() &&
                handler->WantsDrag(Localized(data, *node))) {
                return component.get();
            }
        }
    }
    return nullptr;
}

void EventSystem::BeginDrag(Pointer& pointer)
{
    // Set first, so the data sent below already says dragging. It stays set when nobody takes the
    // drag, and the release is then no click.
    pointer.dragging = true;
    const PointerEventData data = DataOf(pointer);
    Component* taker = FindDragTaker(pointer.pressed.Get(), data);
    pointer.dragHandler = WeakRef<Component>(taker);
    // The component that took the press learns that it has turned into a drag. If it is also the
    // taker it is told once, by the line below.
    if (Component* press = pointer.pressHandler.Get(); press && press != taker) {
        SendTo(press, &BeginDragHandler::OnBeginDrag, data);
    }
    SendTo(taker, &BeginDragHandler::OnBeginDrag, data);
}

void EventSystem::Release(Engine& engine, PointerId id, bool mayClick)
{
    Pointer* live = Find(id);
    if (!live) {
        return;
    }
    // Out of the list before any handler runs: a handler may press again.
    const Pointer pointer = std::move(*live);
    pointers.erase(pointers.begin() + (live - pointers.data()));
    const PointerEventData data = DataOf(pointer);
    // Sent for a cancelled pointer too, so whatever reacted to the press hears of its end.
    Send(pointer.pressed.Get(), &PointerUpHandler::OnPointerUp, data);
    if (pointer.dragging) {
        SendTo(pointer.dragHandler.Get(), &EndDragHandler::OnEndDrag, data);
    }
    else if (mayClick) {
        Click(engine, pointer, data);
    }
}

void EventSystem::Click(Engine& engine, const Pointer& pointer, const PointerEventData& data)
{
    Component* pressComponent = nullptr;
    auto* click = FindHandler<PointerClickHandler>(pointer.pressed.Get(), &pressComponent);
    Component* releaseComponent = nullptr;
    FindHandler<PointerClickHandler>(Raycast(engine, pointer.position), &releaseComponent);
    // Handlers are compared, not the objects hit: a press on a button's label and a release on its
    // background still click, as both climb to the same component. Without a handler under the
    // press, nothing happens.
    if (click && pressComponent == releaseComponent) {
        click->OnPointerClick(Localized(data, pressComponent->Owner()));
    }
}

void EventSystem::Wheel(Engine& engine, Vector2 position, Vector2 steps)
{
    PointerEventData data;
    data.position = data.pressPosition = position;
    data.scrollDelta = steps;
    // Needs no press: the nearest active scroll handler at or above the object under the pointer
    // receives the steps.
    Send(Raycast(engine, position), &ScrollHandler::OnScroll, data);
}

} // namespace engine
