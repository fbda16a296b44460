// Delivers pointer events to the UI: a raycast from the topmost drawn graphic down (skipping
// inactive objects and subtrees whose fade group does not block raycasts) finds the target; the
// event bubbles from it up to the first ancestor that handles it. Down and up on the same target
// without a drag make a click; moving further than the drag threshold while pressed begins a
// drag, which cancels the click.
#pragma once

#include "engine/pointer_handlers.h"
#include "engine/scene_walker.h"
#include "engine/weak_ref.h"

namespace engine {

class Component;
class Engine;
class GameObject;

class EventSystem {
public:
    static constexpr float kDragThreshold = 24.0f;

    void Dispatch(Engine& engine);
    // The topmost raycast target under a canvas position, or none.
    GameObject* Raycast(Engine& engine, Vector2 position);

private:
    template <class Handler>
    static Handler* FindHandler(GameObject* object, GameObject** handlerObject = nullptr);

    void Down(Engine& engine, Vector2 position);
    void Move(Engine& engine, Vector2 position);
    void Up(Engine& engine, Vector2 position);
    void SetHovered(GameObject* object, const PointerEventData& data);

    SceneWalker walker;
    WeakRef<GameObject> pressed;
    WeakRef<GameObject> hovered;
    PointerEventData data;
    bool pointerDown = false;
};

} // namespace engine
