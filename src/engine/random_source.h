// Where every random draw of the game comes from. The game uses one source at a time (see
// Random); tests replace it with a seeded or scripted source to check the order of draws.
#pragma once

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in [min, maxExclusive); equal bounds (or max below min) give min.
    virtual int Range(int min, int maxExclusive) = 0;
    // Uniform float in [0, 1], both ends included.
    virtual float Value() = 0;
};

} // namespace engine
