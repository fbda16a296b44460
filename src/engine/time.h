// The game clock, sampled once per frame by the Engine: routines and components read it here and
// never look at the wall clock.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds the current frame advances the game by.
    static float DeltaTime() { return deltaTime; }
    // Game seconds since the first frame (0 during the first frame).
    static double GameTime() { return gameTime; }
    // Frames run so far, the current one included (1 during the first frame).
    static std::int64_t FrameCount() { return frameCount; }

    static void BeginFrame(float dt);
    static void Reset();

private:
    static inline float deltaTime = 0;
    static inline double gameTime = 0;
    static inline std::int64_t frameCount = 0;
};

} // namespace engine
