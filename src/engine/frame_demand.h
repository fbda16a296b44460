// What the frame just run expects of the ones after it, so that a window can rest while nothing
// on screen can change: whatever moves on its own (an animation playing, a list still gliding,
// a routine that runs every frame) asks for the next frame; a change due at a known game time
// (a routine's wait, a delayed destroy) asks to be woken then. Gathered afresh every frame.
#pragma once

#include <optional>

namespace engine {

class FrameDemand {
public:
    static void NextFrame() { nextFrame = true; }
    // `gameTime` is when the change is due, on the game clock.
    static void At(double gameTime);

    static bool NextFrameWanted() { return nextFrame; }
    static std::optional<double> EarliestTime() { return earliest; }
    // Called as a frame begins.
    static void Reset();

private:
    static inline bool nextFrame = false;
    static inline std::optional<double> earliest;
};

} // namespace engine
