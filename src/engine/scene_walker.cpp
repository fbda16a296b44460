#include "engine/scene_walker.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {

void SceneWalker::CollectRoots(Engine& engine)
{
    roots.clear();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (const auto& root : scene->Roots()) {
            roots.push_back(root.get());
        }
    }
    auto order = [](const GameObject* object) {
        const DrawLayer* layer = object->GetComponent<DrawLayer>();
        return layer ? layer->order : 0;
    };
    const auto before = [&](const GameObject* a, const GameObject* b) {
        return order(a) < order(b);
    };
    // A stable insertion sort: std::stable_sort takes a heap buffer on every walk, and the few
    // roots mostly arrive in order already.
    for (auto next = roots.begin(); next != roots.end(); ++next) {
        std::rotate(std::upper_bound(roots.begin(), next, *next, before), next, next + 1);
    }
}

} // namespace engine
