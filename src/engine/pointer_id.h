// Names one pointer: the mouse, or one finger on a touch screen. Every press, drag and release is
// tracked per pointer, so two children can tap two keypads at the same moment.
#pragma once

namespace engine {

using PointerId = int;

// The mouse, and the single pointer of scripts and tests; fingers get small ids from 1 up, each
// reused only after its finger was lifted.
inline constexpr PointerId kMousePointer = 0;

} // namespace engine
