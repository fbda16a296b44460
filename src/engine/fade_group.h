// An alpha for a whole subtree (multiplied down through nested groups), and switches for whether
// the subtree takes input: `blocksRaycasts` false lets touches pass through it, `interactable`
// false is read by buttons below it.
#pragma once

#include "engine/component.h"

namespace engine {

class FadeGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // While faded, draw the subtree as one picture: drawn whole into a layer and copied faded in
    // a single copy, where a fade otherwise slows every picture below it (and lets what lies
    // under each part show through it). For a card dimmed whole, say. Masks inside the subtree
    // do not clip its layer.
    bool flattenWhileFaded = false;

    // Whether every fade group from this object up to the root is interactable.
    static bool IsInteractable(const GameObject& object);
};

} // namespace engine
