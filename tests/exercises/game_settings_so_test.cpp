/*
 * Checks how GameSettingsSO maps an ActivityKind to the settings record and the field name that
 * serve it, what it answers for values outside the enum, and which defaults a fresh object
 * carries. Each test builds its own object, so nothing carries over between them.
 */
#include "exercises/game_settings_so.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GameSettingsSOTest, EachKindIsServedByItsOwnSettingsField)
{
    const GameSettingsSO settings;
    struct Row {
        ActivityKind kind;
        const ActivitySettings* field;
        const char* name;
    };
    // The rows hold pointers into settings, so the comparison below is by address: two records
    // with equal contents would still be told apart.
    const Row rows[] = {
        {ActivityKind::REPRESENTA, &settings.representActivitySettings,
         "representActivitySettings"},
        {ActivityKind::FRACCIONES_EQUIVALENTES, &settings.equivalentActivitySettings,
         "equivalentActivitySettings"},
        {ActivityKind::SIMPLIFICA, &settings.simplifyActivitySettings, "simplifyActivitySettings"},
        {ActivityKind::SUMA_Y_RESTA, &settings.addSubstractActivitySettings,
         "addSubstractActivitySettings"},
        {ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, &settings.addSubstractDiffDenoActivitySettings,
         "addSubstractDiffDenoActivitySettings"},
        {ActivityKind::MULTIPLICA, &settings.multiplyActivitySettings, "multiplyActivitySettings"},
        {ActivityKind::DIVIDE, &settings.divideActivitySettings, "divideActivitySettings"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(settings.SettingsFor(row.kind), row.field) << row.name;
        EXPECT_STREQ(GameSettingsSO::SettingsFieldName(row.kind), row.name);
    }
}

TEST(GameSettingsSOTest, AnUnknownKindHasNoSettings)
{
    GameSettingsSO settings;
    // The lookup is asked once through a const view and once on the mutable object, so both ways
    // of calling it must give null. The field name for an unknown kind is an empty string and not
    // null, a difference EXPECT_STREQ notices.
    EXPECT_EQ(std::as_const(settings).SettingsFor(static_cast<ActivityKind>(7)), nullptr);
    EXPECT_EQ(settings.SettingsFor(static_cast<ActivityKind>(-1)), nullptr);
    EXPECT_STREQ(GameSettingsSO::SettingsFieldName(static_cast<ActivityKind>(7)), "");
}

TEST(GameSettingsSOTest, DefaultsAreThreeSkipsAndTenPoints)
{
    const GameSettingsSO settings;
    EXPECT_EQ(settings.maxSkips, 3);
    EXPECT_EQ(settings.pointsPerRight, 10);
    EXPECT_EQ(settings.softFlickerAnimation, nullptr);
    EXPECT_EQ(settings.representActivitySettings.maxDenV2, 0);
}

} // namespace
