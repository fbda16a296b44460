/*
 * Prepares a scrolling list for culling: AddMarkers hangs four zero-size boxes under a stretched
 * child of the root, and Cull gives a card the component and the drawing layer it switches.
 */
#include "menus/selector_culling.h"

#include "engine/draw_layer.h"
#include "presentation/disable_if_out_of_sight.h"
#include "presentation/disable_if_out_of_sight_positions.h"
#include "presentation/ui_builder.h"

void SelectorCulling::AddMarkers(engine::GameObject* root, engine::Rect window, float cardHeight)
{
    engine::GameObject* object = root->AddChild("cullingMarkers");
    object->Transform().Stretch();
    auto* positions = object->AddComponent<DisableIfOutOfSightPositions>();
    const auto marker = [object](const char* name, float x, float y) {
        return &UiBuilder::Box(object, name, {x, y, 0, 0})->Transform();
    };
    // y grows downwards: with the window at y 100 and cards 300 high the marker stands at -200,
    // where a card's bottom edge just meets the window's top.
    positions->topMostPos = marker("topMostPos", window.x, window.y - cardHeight);
    positions->bottomMostPos = marker("bottomMostPos", window.x, window.y + window.height);
    positions->leftMostPos = marker("leftMostPos", window.x, window.y);
    positions->rightMostPos = marker("rightMostPos", window.x + window.width, window.y);
}

void SelectorCulling::Cull(engine::GameObject* card)
{
    auto* culling = card->AddComponent<DisableIfOutOfSight>();
    culling->canvasToHide = card->AddComponent<engine::DrawLayer>();
}
