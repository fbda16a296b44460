/*
 * Keeps the earliest requested time and a next-frame flag, shared statically until Reset.
 */
#include "engine/frame_demand.h"

#include <algorithm>

namespace engine {

void FrameDemand::At(double gameTime)
{
    earliest = earliest ? std::min(*earliest, gameTime) : gameTime;
}

void FrameDemand::Reset()
{
    nextFrame = false;
    earliest.reset();
}

} // namespace engine
