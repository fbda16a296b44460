#include "engine/event_system.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/input.h"

#include <cmath>

namespace engine {

namespace {

bool Hits(const WalkNode& node, Vector2 position)
{
    if (node.clip && !node.clip->Contains(position)) {
        return false;
    }
    const Vector2 local = node.world.Inverse().Apply(position);
    return node.rect.Contains(local);
}

} // namespace

template <class Handler>
Handler* EventSystem::FindHandler(GameObject* object, GameObject** handlerObject)
{
    for (GameObject* node = object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) {
                if (handlerObject) {
                    *handlerObject = node;
                }
                return handler;
            }
        }
    }
    return nullptr;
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
            hit = node.object;
        }
    });
    return hit;
}

void EventSystem::Dispatch(Engine& engine)
{
    std::vector<PointerEvent>& queue = Input::PointerQueue();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const PointerEvent event = queue[i];
        switch (event.action) {
        case PointerAction::Down:
            Down(engine, event.position);
            break;
        case PointerAction::Move:
            Move(engine, event.position);
            break;
        case PointerAction::Up:
            Up(engine, event.position);
            break;
        }
    }
    queue.clear();
}

void EventSystem::SetHovered(GameObject* object, const PointerEventData& eventData)
{
    GameObject* previous = hovered.Get();
    if (previous == object) {
        return;
    }
    if (auto* exit = FindHandler<PointerExitHandler>(previous)) {
        exit->OnPointerExit(eventData);
    }
    hovered = WeakRef<GameObject>(object);
    if (auto* enter = FindHandler<PointerEnterHandler>(object)) {
        enter->OnPointerEnter(eventData);
    }
}

void EventSystem::Down(Engine& engine, Vector2 position)
{
    data = {position, position, false};
    pointerDown = true;
    GameObject* hit = Raycast(engine, position);
    SetHovered(hit, data);
    pressed = WeakRef<GameObject>(hit);
    if (auto* handler = FindHandler<PointerDownHandler>(hit)) {
        handler->OnPointerDown(data);
    }
}

void EventSystem::Move(Engine& engine, Vector2 position)
{
    data.position = position;
    SetHovered(Raycast(engine, position), data);
    if (!pointerDown) {
        return;
    }
    const Vector2 delta = position - data.pressPosition;
    if (!data.dragging && std::hypot(delta.x, delta.y) > kDragThreshold) {
        data.dragging = true;
        if (auto* handler = FindHandler<BeginDragHandler>(pressed.Get())) {
            handler->OnBeginDrag(data);
        }
    }
    if (data.dragging) {
        if (auto* handler = FindHandler<DragHandler>(pressed.Get())) {
            handler->OnDrag(data);
        }
    }
}

void EventSystem::Up(Engine& engine, Vector2 position)
{
    if (!pointerDown) {
        return;
    }
    data.position = position;
    pointerDown = false;
    GameObject* pressTarget = pressed.Get();
    if (auto* handler = FindHandler<PointerUpHandler>(pressTarget)) {
        handler->OnPointerUp(data);
    }
    if (data.dragging) {
        if (auto* handler = FindHandler<EndDragHandler>(pressTarget)) {
            handler->OnEndDrag(data);
        }
    }
    else {
        GameObject* clickObject = nullptr;
        auto* click = FindHandler<PointerClickHandler>(pressTarget, &clickObject);
        GameObject* releaseObject = nullptr;
        FindHandler<PointerClickHandler>(Raycast(engine, position), &releaseObject);
        if (click && clickObject == releaseObject) {
            click->OnPointerClick(data);
        }
    }
    pressed.Reset();
}

} // namespace engine
