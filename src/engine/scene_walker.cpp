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
    std::stable_sort(roots.begin(), roots.end(), [&](const GameObject* a, const GameObject* b) {
        return order(a) < order(b);
    });
}

} // namespace engine
