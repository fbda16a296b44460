// Lays the active children of its object side by side across its whole width, equal widths with
// a gap between them, each as tall as the object; hidden children give their room to the rest.
// Arranged every frame after the updates, so a child switched on or off is placed before it is
// drawn.
#pragma once

#include "engine/component.h"

namespace engine {

class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0;

    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

} // namespace engine
