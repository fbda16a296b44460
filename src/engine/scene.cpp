/*
 * Owns root objects through unique_ptr and resolves slash-separated paths by matching the first
 * name here and handing the rest to that root's own Find. Adopt and Release move a root's
 * ownership in and out without destroying it.
 */
#include "engine/scene.h"

#include "engine/engine.h"
#include "engine/game_object.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name) : owningEngine(&engine), sceneName(std::move(name))
{
}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name)
{
    roots.push_back(std::make_unique<GameObject>(*owningEngine, *this, std::move(name), nullptr));
    return roots.back().get();
}

GameObject* Scene::Find(const std::string& path) const
{
    const std::size_t slash = path.find('/');
    // "Canvas/Keypad" gives head "Canvas" and passes on "Keypad"; without a slash, head is the
    // whole path.
    const std::string head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != head || root->IsDestroyed()) {
            continue;
        }
        if (slash == std::string::npos) {
            return root.get();
        }
        // A miss moves on to the next root, since several may share a name.
        if (GameObject* found = root->Find(std::string_view(path).substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> root)
{
    root->SetScene(*this);
    roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* root)
{
    auto it =
        std::find_if(roots.begin(), roots.end(), [root](const auto& r) { return r.get() == root; });
    if (it == roots.end()) {
        return nullptr;
    }
    // Moved out first, because erasing a slot that still owned the object would delete it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    return owned;
}

} // namespace engine
