/*
 * Puts the controller and one centred picture under a single root, then hands the picture to the
 * controller, which turns it frame by frame.
 */
#include "menus/quick_load_scene.h"

#include "menus/quick_load_scene_manager.h"
#include "presentation/ui_builder.h"

namespace {
constexpr const char* kLoadingArt = "Art/StartUp/loading.svg";
} // namespace

void QuickLoadScene::Build(engine::Scene& scene) const
{
    engine::GameObject* root = UiBuilder::Root(scene, "QuickLoadSceneManager");
    auto* manager = root->AddComponent<QuickLoadSceneManager>();
    // Centred on its own pivot, so it turns in place.
    engine::GameObject* loading = root->AddChild("_loading");
    loading->Transform().Place({0.5f, 0.5f}, {0, 0}, {240, 240});
    UiBuilder::Sprite(loading, kLoadingArt)->raycastTarget = false;
    manager->_loading = loading;
}

std::vector<std::string> QuickLoadScene::RequiredAssets()
{
    // Build draws with the same constant, so the asset asked for matches the one shown.
    return {kLoadingArt};
}
