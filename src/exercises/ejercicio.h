// One generated exercise: the two proposed fractions as [numerator, denominator], the symbol
// shown between them and the expected answer. A fresh record reads 0/0, [0, 0], [0, 0], "¿?".
#pragma once

#include "exercises/solution.h"

#include <array>
#include <cstdint>
#include <string>

struct Ejercicio {
    Solution solution;
    std::array<int32_t, 2> fraccionPropuesta1{0, 0};
    std::array<int32_t, 2> fraccionPropuesta2{0, 0};
    std::string signoOperacion = "¿?";
};
