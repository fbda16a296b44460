/*
 * Walks from the object up through its parents and intersects the boxes of the enabled masks met,
 * so an empty optional differs from an empty box.
 */
#include "engine/rect_mask.h"

#include "engine/game_object.h"

namespace engine {

std::optional<Rect> RectMask::ClipOf(const GameObject& object)
{
    std::optional<Rect> clip;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        const RectMask* mask = node->GetComponent<RectMask>();
        if (!mask || !mask->Enabled()) {
            continue;
        }
        const Rect box = node->Transform().WorldRect();
        clip = clip ? clip->Intersection(box) : box;
    }
    return clip;
}

} // namespace engine
