/*
 * Draws integers and floats from one generator, so every draw of either kind shifts the results
 * that follow.
 */
#include "engine/seeded_random_source.h"

namespace engine {

SeededRandomSource::SeededRandomSource(std::uint32_t seed) : generator(seed) {}

int SeededRandomSource::Range(int min, int maxExclusive)
{
    // An empty or single-value range returns min without advancing the generator; the distribution
    // below needs ordered bounds.
    if (maxExclusive <= min + 1) {
        return min;
    }
    std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
    return distribution(generator);
}

float SeededRandomSource::Value()
{
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    constexpr std::uint32_t kMax = (1u << 24) - 1;
    return static_cast<float>(generator() & kMax) / static_cast<float>(kMax);
}

} // namespace engine
