// The selector's cards are drawn only while some part of them is inside the list's window: four
// markers around the window, and each card switched through a drawing layer of its own. A card is
// placed by its top-left corner, so the top marker stands a card's height above the window.
#pragma once

#include "engine/game_object.h"
#include "engine/vec.h"

class SelectorCulling {
public:
    // The markers, as children of `root` (which must not scroll), around `window` on the canvas.
    static void AddMarkers(engine::GameObject* root, engine::Rect window, float cardHeight);
    static void Cull(engine::GameObject* card);
};
