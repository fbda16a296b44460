// Counts heap allocations made by the benchmark program, so a benchmark can report how many a
// steady-state frame makes (the answer should be none), SDL's own included.
#pragma once

#include <cstdint>

class AllocationCounter {
public:
    static std::uint64_t Count();
};
