/*
 * Answers requests with uniform draws from the random device.
 */
#include "engine/system_random_source.h"

namespace engine {

int SystemRandomSource::Range(int min, int maxExclusive)
{
    // An empty, reversed or one-value range gives min without a draw.
    if (maxExclusive <= min + 1) {
        return min;
    }
    std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
    return distribution(device);
}

float SystemRandomSource::Value()
{
    return std::uniform_real_distribution<float>(0, 1)(device);
}

} // namespace engine
