// The seven kinds of fraction exercise. The values are stored in preferences and the member
// names appear in analytics event names, so neither may change.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ActivityKind : int32_t {
    REPRESENTA = 0,
    FRACCIONES_EQUIVALENTES = 1,
    SIMPLIFICA = 2,
    SUMA_Y_RESTA = 3,
    SUMA_Y_RESTA_DISTINTO_DEMOM = 4,
    MULTIPLICA = 5,
    DIVIDE = 6,
};

// Tables indexed by ActivityKind are sized with this and checked against it at compile time.
inline constexpr std::size_t kActivityKindCount = 7;
