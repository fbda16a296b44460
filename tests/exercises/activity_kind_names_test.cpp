/*
 * Checks the conversions between an activity kind and its name against one table, in both
 * directions, and then with input that has no counterpart.
 */
#include "activity_kind_printer.h"

#include "exercises/activity_kind_names.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

// Analytics event names carry these letter for letter, including the DEMOM spelling.
constexpr std::array<std::pair<ActivityKind, const char*>, kActivityKindCount> kNames = {{
    {ActivityKind::REPRESENTA, "REPRESENTA"},
    {ActivityKind::FRACCIONES_EQUIVALENTES, "FRACCIONES_EQUIVALENTES"},
    {ActivityKind::SIMPLIFICA, "SIMPLIFICA"},
    {ActivityKind::SUMA_Y_RESTA, "SUMA_Y_RESTA"},
    {ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, "SUMA_Y_RESTA_DISTINTO_DEMOM"},
    {ActivityKind::MULTIPLICA, "MULTIPLICA"},
    {ActivityKind::DIVIDE, "DIVIDE"},
}};

TEST(ActivityKindNamesTest, EveryKindHasItsValueAndMemberName)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const auto [kind, name] = kNames[i];
        // The place in the table is the expected numeric value, so the rows must stay in enum
        // order: REPRESENTA is 0 and DIVIDE is 6.
        EXPECT_EQ(static_cast<int32_t>(kind), static_cast<int32_t>(i));
        EXPECT_STREQ(ActivityKindName(kind), name);
        EXPECT_EQ(ActivityKindFromName(name), kind);
    }
}

TEST(ActivityKindNamesTest, UnknownNamesAndValuesHaveNoCounterpart)
{
    EXPECT_EQ(ActivityKindFromName("SUMA_Y_RESTA_DISTINTO_DENOM"), std::nullopt);
    EXPECT_EQ(ActivityKindFromName("representa"), std::nullopt);
    EXPECT_EQ(ActivityKindFromName(""), std::nullopt);
    // 7 is one past the last kind. PrintTo relies on this empty name to print the number instead.
    EXPECT_STREQ(ActivityKindName(static_cast<ActivityKind>(7)), "");
}

} // namespace
