// The one random source every draw of the game goes through. The application installs a seeded
// source at start-up; tests install their own for the duration of a test (RandomScope).
#pragma once

#include "engine/random_source.h"

namespace engine {

class Random {
public:
    // Uniform integer in [min, maxExclusive); equal bounds give that bound.
    static int Range(int min, int maxExclusive);
    // Uniform integer in [min, max], both ends included.
    static int RangeInclusive(int min, int max);
    // Uniform float in [0, 1], both ends included.
    static float Value();

    static void SetSource(RandomSource* source);
    static RandomSource& Source();
};

// Installs a source for the lifetime of the scope and restores the previous one.
class RandomScope {
public:
    explicit RandomScope(RandomSource& source);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    RandomSource* previous;
};

} // namespace engine
