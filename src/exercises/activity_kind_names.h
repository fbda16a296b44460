// Text form of ActivityKind: the member name letter for letter (including the DEMOM spelling),
// as analytics event names and the tuning files use it.
#pragma once

#include "exercises/activity_kind.h"

#include <optional>
#include <string_view>

// Returns "" for a value outside the enumeration.
const char* ActivityKindName(ActivityKind kind);
std::optional<ActivityKind> ActivityKindFromName(std::string_view name);
