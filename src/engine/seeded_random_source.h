// The game's random source: a Mersenne Twister that a seed makes repeatable.
#pragma once

#include "engine/random_source.h"

#include <cstdint>
#include <random>

namespace engine {

class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed);
    int Range(int min, int maxExclusive) override;
    float Value() override;

private:
    std::mt19937 generator;
};

} // namespace engine
