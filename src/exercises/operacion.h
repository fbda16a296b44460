// The three families of fraction operation. Kept for the records that carry it; the activities
// themselves decide by ActivityKind.
#pragma once

#include <cstdint>

enum class OPERACION : int32_t {
    SUMAYRESTA = 0,
    MULTIPLICACION = 1,
    DIVISION = 2,
};
