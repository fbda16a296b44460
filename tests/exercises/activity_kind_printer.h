// Lets GoogleTest print an activity kind by its name, in parameter lists and failure lines,
// instead of as raw bytes. Every test file that prints a kind includes it, so all of them print
// it the same way.
#pragma once

#include "exercises/activity_kind.h"
#include "exercises/activity_kind_names.h"

#include <cstdint>
#include <ostream>

inline void PrintTo(ActivityKind kind, std::ostream* out)
{
    const char* name = ActivityKindName(kind);
    if (*name == '\0') {
        *out << "ActivityKind(" << static_cast<int32_t>(kind) << ")";
        return;
    }
    *out << name;
}
