// A node of the scene tree: a name, an active flag, one RectTransform, owned children and owned
// components. Deactivating an object disables its whole subtree (and stops the routines of its
// components). Objects are made through Scene::CreateObject or AddChild, never directly.
#pragma once

#include "engine/rect_transform.h"
#include "engine/weak_ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;
class Scene;

class GameObject : public Trackable {
public:
    GameObject(Engine& engine, Scene& scene, std::string name, GameObject* parent);
    ~GameObject();

    const std::string& Name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    RectTransform& Transform() { return rect; }
    const RectTransform& Transform() const { return rect; }
    Engine& GetEngine() const { return *owningEngine; }
    Scene& GetScene() const { return *owningScene; }
    GameObject* Parent() const { return parentObject; }

    bool ActiveSelf() const { return active; }
    // Kept up to date by SetActive and reparenting: the frame asks it of every component.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    GameObject* AddChild(std::string childName);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return childObjects; }
    // Finds a descendant by a path of names ("Keypad/button7"); none when absent.
    GameObject* Find(std::string_view path) const;
    // "root/child/grandchild", the path a script or a dump uses.
    std::string Path() const;

    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T> T* GetComponent() const
    {
        for (const auto& component : componentList) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T> T* GetComponentInChildren() const
    {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : childObjects) {
            if (T* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return componentList; }

    bool IsDestroyed() const { return destroyRequested; }

private:
    friend class Engine;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    // Moves a child subtree out of this object (for reparenting between scenes).
    std::unique_ptr<GameObject> Detach(GameObject* child);
    void SetScene(Scene& newScene);
    // Brings this subtree's ActiveInHierarchy up to date after its own or an ancestor's flag or
    // parent changed.
    void RefreshActiveInHierarchy();

    Engine* owningEngine;
    Scene* owningScene;
    GameObject* parentObject;
    std::string objectName;
    bool active = true;
    bool activeInHierarchy;
    bool destroyRequested = false;
    RectTransform rect;
    std::vector<std::unique_ptr<GameObject>> childObjects;
    std::vector<std::unique_ptr<Component>> componentList;
};

// For optional scene references: switches the object when there is one.
inline void SetActiveIfPresent(GameObject* object, bool value)
{
    if (object) {
        object->SetActive(value);
    }
}

} // namespace engine
