/*
 * Climbs the parent chain and stops at the first enabled group with `interactable` off; disabled
 * groups do not count.
 */
#include "engine/fade_group.h"

namespace engine {

bool FadeGroup::IsInteractable(const GameObject& object)
{
    for (const GameObject* node = &object; node; node = node->Parent()) {
        const FadeGroup* group = node->GetComponent<FadeGroup>();
        if (group && group->Enabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

} // namespace engine
