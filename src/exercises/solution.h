// The expected answer of an exercise, kept unreduced: the answer check accepts any fraction of
// equal value, and marks a box wrong by comparison with these exact numbers.
#pragma once

#include <cstdint>

struct Solution {
    int32_t numerador = 0;
    int32_t denominador = 0;

    Solution() = default;
    Solution(int32_t n, int32_t d) : numerador(n), denominador(d) {}
};
