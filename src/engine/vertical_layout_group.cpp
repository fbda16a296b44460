/*
 * Walks the children in order with a running offset, pinning each active one there and ending with
 * the owner's height.
 */
#include "engine/vertical_layout_group.h"

namespace engine {

void VerticalLayoutGroup::Arrange()
{
    float y = paddingTop;
    bool first = true;
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (!first) {
            y += spacing;
        }
        first = false;
        RectTransform& placement = child->Transform();
        const float height = placement.LocalRect().height;
        placement.anchorMin.y = 0;
        placement.anchorMax.y = 0;
        placement.pivot.y = 0;
        placement.anchoredPosition.y = y;
        placement.sizeDelta.y = height;
        y += height;
    }
    // With paddings of 10, spacing 5 and heights 50 and 30, the children sit at 10 and 65 and this
    // gives 105.
    Transform().sizeDelta.y = y + paddingBottom;
}

} // namespace engine
