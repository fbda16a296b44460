// Orders root-level subtrees when drawing (higher orders draw on top and are hit first) and can
// switch a whole subtree's drawing off: a disabled layer is neither drawn nor hit.
#pragma once

#include "engine/component.h"

namespace engine {

class DrawLayer : public Component {
public:
    int order = 0;
};

} // namespace engine
