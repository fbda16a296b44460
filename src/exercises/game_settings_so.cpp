/*
 * Maps an activity kind to its settings record and to the name of that record's field. The two
 * switches must stay in step, so a new kind needs a case in both.
 */
#include "exercises/game_settings_so.h"

#include <utility>

const ActivitySettings* GameSettingsSO::SettingsFor(ActivityKind kind) const
{
    switch (kind) {
    case ActivityKind::REPRESENTA:
        return &representActivitySettings;
    case ActivityKind::FRACCIONES_EQUIVALENTES:
        return &equivalentActivitySettings;
    case ActivityKind::SIMPLIFICA:
        return &simplifyActivitySettings;
    case ActivityKind::SUMA_Y_RESTA:
        return &addSubstractActivitySettings;
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        return &addSubstractDiffDenoActivitySettings;
    case ActivityKind::MULTIPLICA:
        return &multiplyActivitySettings;
    case ActivityKind::DIVIDE:
        return &divideActivitySettings;
    }
    // With no default case, compilers can warn about an enumerator that is not handled; only a
    // value outside the enumeration gets here.
    return nullptr;
}

ActivitySettings* GameSettingsSO::SettingsFor(ActivityKind kind)
{
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is valid because this object is not const here.
    return const_cast<ActivitySettings*>(std::as_const(*this).SettingsFor(kind));
}

const char* GameSettingsSO::SettingsFieldName(ActivityKind kind)
{
    switch (kind) {
    case ActivityKind::REPRESENTA:
        return "representActivitySettings";
    case ActivityKind::FRACCIONES_EQUIVALENTES:
        return "equivalentActivitySettings";
    case ActivityKind::SIMPLIFICA:
        return "simplifyActivitySettings";
    case ActivityKind::SUMA_Y_RESTA:
        return "addSubstractActivitySettings";
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        return "addSubstractDiffDenoActivitySettings";
    case ActivityKind::MULTIPLICA:
        return "multiplyActivitySettings";
    case ActivityKind::DIVIDE:
        return "divideActivitySettings";
    }
    return "";
}
