// Clips its object's subtree to the object's rectangle (its axis-aligned box on the canvas, when
// turned): nothing below it draws outside that box or is hit there, and what lies wholly outside
// is not drawn at all. The viewport of a scroll view carries one.
#pragma once

#include "engine/component.h"
#include "engine/vec.h"

#include <optional>

namespace engine {

class RectMask : public Component {
public:
    // The canvas box the object is clipped to by the enabled masks on it and above it, as drawing
    // and hits see it; none when no mask clips it. For tools that look at one object at a time
    // (dumps, scripts); drawing gets the same box from its walk.
    static std::optional<Rect> ClipOf(const GameObject& object);
};

} // namespace engine
