// One loaded scene: the root objects it owns. The engine keeps the active scene and a persistent
// one that holds the objects marked to survive loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return sceneName; }
    GameObject* CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // Finds an object by its path of names from a root ("Canvas/Keypad/button7").
    GameObject* Find(const std::string& path) const;

    // While a scene is being built its components get no lifecycle calls; the engine runs
    // Awake and OnEnable for them once the builder has wired every reference.
    bool IsBuilding() const { return building; }

private:
    friend class Engine;
    friend class GameObject;

    void Adopt(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> Release(GameObject* root);

    Engine* owningEngine;
    std::string sceneName;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool building = false;
};

} // namespace engine
