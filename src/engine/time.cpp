/*
 * Keeps the static frame clock; the first BeginFrame after a Reset adds no game time.
 */
#include "engine/time.h"

namespace engine {

void Time::BeginFrame(float dt)
{
    if (frameCount > 0) {
        gameTime += dt;
    }
    deltaTime = dt;
    ++frameCount;
}

void Time::Reset()
{
    deltaTime = 0;
    gameTime = 0;
    frameCount = 0;
}

} // namespace engine
