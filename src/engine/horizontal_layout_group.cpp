/*
 * Counts the active children first, since the shared width depends on their number, then places
 * them from the left.
 */
#include "engine/horizontal_layout_group.h"

namespace engine {

void HorizontalLayoutGroup::Arrange()
{
    int shown = 0;
    for (const auto& child : Owner().Children()) {
        shown += child->ActiveSelf() ? 1 : 0;
    }
    if (shown == 0) {
        return;
    }
    const Vector2 size = Transform().Size();
    // With a width of 320, a spacing of 10 and three children, each gets (320 - 20) / 3 = 100, at
    // x 0, 110 and 220.
    const float width =
        (size.x - spacing * static_cast<float>(shown - 1)) / static_cast<float>(shown);
    float x = 0;
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        child->Transform().Place({0, 0}, {x, 0}, {width, size.y});
        x += width + spacing;
    }
}

} // namespace engine
