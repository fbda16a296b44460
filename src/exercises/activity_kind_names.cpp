/*
 * Converts between ActivityKind and its text through one table indexed by the enum value, so the
 * table has to keep the enum's order.
 */
#include "exercises/activity_kind_names.h"

#include <array>

namespace {

constexpr std::array<const char*, kActivityKindCount> kNames = {
    "REPRESENTA",   "FRACCIONES_EQUIVALENTES",     "SIMPLIFICA",
    "SUMA_Y_RESTA", "SUMA_Y_RESTA_DISTINTO_DEMOM", "MULTIPLICA",
    "DIVIDE",
};
// Ties the table's length to the last enum value; the order is not checked.
static_assert(kNames.size() == static_cast<std::size_t>(ActivityKind::DIVIDE) + 1);

} // namespace

const char* ActivityKindName(ActivityKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : "";
}

std::optional<ActivityKind> ActivityKindFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<ActivityKind>(i);
        }
    }
    return std::nullopt;
}
