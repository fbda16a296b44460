// The reference canvas every scene is laid out on; windows show it scaled to fit.
#pragma once

namespace engine {

inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

} // namespace engine
