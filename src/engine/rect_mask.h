// Clips its object's subtree to the object's rectangle (its axis-aligned box on the canvas, when
// turned): nothing below it draws outside that box or is hit there, and what lies wholly outside
// is not drawn at all. The viewport of a scroll view carries one.
#pragma once

#include "engine/component.h"

namespace engine {

class RectMask : public Component {};

} // namespace engine
