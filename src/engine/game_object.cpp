/*
 * Builds and searches the object tree, and keeps each object's cached activity in step with its
 * own flag and its parent's. SetActive and Detach change the inputs and call
 * RefreshActiveInHierarchy, which carries the result down the subtree. The engine is told to
 * switch components only after that, so they see the new state.
 */
#include "engine/game_object.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name, GameObject* parent)
    : owningEngine(&engine), owningScene(&scene), parentObject(parent), objectName(std::move(name)),
      activeInHierarchy(!parent || parent->ActiveInHierarchy()), rect(*this)
{
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value)
{
    if (active == value) {
        return;
    }
    const bool parentActive = !parentObject || parentObject->ActiveInHierarchy();
    active = value;
    RefreshActiveInHierarchy();
    // Under an inactive parent only the object's own flag changes, so the components have nothing
    // to hear.
    if (!parentActive || owningScene->IsBuilding()) {
        return;
    }
    if (value) {
        owningEngine->ActivateComponents(*this);
    }
    else {
        owningEngine->DeactivateComponents(*this);
    }
}

GameObject* GameObject::AddChild(std::string childName)
{
    auto child =
        std::make_unique<GameObject>(*owningEngine, *owningScene, std::move(childName), this);
    GameObject* raw = child.get();
    childObjects.push_back(std::move(child));
    return raw;
}

GameObject* GameObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : childObjects) {
        if (child->objectName == head && !child->destroyRequested) {
            if (slash == std::string_view::npos) {
                return child.get();
            }
            // A dead end does not stop the search: for "a/b", a second child named "a" is tried
            // when the first has no "b".
            if (GameObject* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

std::string GameObject::Path() const
{
    return parentObject ? parentObject->Path() + "/" + objectName : objectName;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // The owner is set before the engine gets the component, so it can already reach its object.
    raw->owner = this;
    componentList.push_back(std::move(component));
    owningEngine->Register(raw);
    if (!owningScene->IsBuilding() && ActiveInHierarchy()) {
        owningEngine->ActivateComponents(*this);
    }
}

std::unique_ptr<GameObject> GameObject::Detach(GameObject* child)
{
    auto it = std::find_if(childObjects.begin(), childObjects.end(),
                           [child](const auto& c) { return c.get() == child; });
    assert(it != childObjects.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    childObjects.erase(it);
    // Cleared before the refresh, so the detached child's activity rests on its own flag alone.
    // The child must be a direct one.
    owned->parentObject = nullptr;
    owned->RefreshActiveInHierarchy();
    return owned;
}

void GameObject::RefreshActiveInHierarchy()
{
    const bool value = active && (!parentObject || parentObject->activeInHierarchy);
    // Descendants depend on this object only through this value, so if it stays the same the whole
    // subtree is still right.
    if (value == activeInHierarchy) {
        return;
    }
    activeInHierarchy = value;
    if (value) {
        owningEngine->NoteStartsDue();
    }
    for (const auto& child : childObjects) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetScene(Scene& newScene)
{
    owningScene = &newScene;
    for (const auto& child : childObjects) {
        child->SetScene(newScene);
    }
}

} // namespace engine
