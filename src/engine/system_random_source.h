// Draws from the operating system's entropy: for what must differ between installations and
// must not follow the game's seed, such as the install secret behind the stored checksums.
#pragma once

#include "engine/random_source.h"

#include <random>

namespace engine {

class SystemRandomSource : public RandomSource {
public:
    int Range(int min, int maxExclusive) override;
    float Value() override;

private:
    std::random_device device;
};

} // namespace engine
