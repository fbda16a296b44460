// Stacks the active children of its object from its top, each keeping its own height, width and
// horizontal placement, with a gap between them and padding above the first and below the last;
// hidden children give their room to the rest. The object's own height becomes the stack's, so
// it suits an object anchored to its top edge, such as the content of a scroll view, which then
// scrolls exactly as far as its items reach. Arranged every frame after the updates, like the
// horizontal group, and on demand for a caller that switches children and reads the height at
// once.
#pragma once

#include "engine/component.h"

namespace engine {

class VerticalLayoutGroup : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

} // namespace engine
