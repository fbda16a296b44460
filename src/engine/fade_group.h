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

    // Whether every fade group from this object up to the root is interactable.
    static bool IsInteractable(const GameObject& object);
};

} // namespace engine
