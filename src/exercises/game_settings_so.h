// The one global tuning record: skips, points, the per-kind settings, the two-player series
// length and the operation symbols. Authored in assets/Tuning/GameSettings.xml.
#pragma once

#include "exercises/activity_kind.h"
#include "exercises/activity_settings.h"

#include <cstdint>
#include <string>

struct AnimationSO;

struct GameSettingsSO {
    // Non-const: the animation players write the record's timed-sound flags while they play it.
    AnimationSO* softFlickerAnimation = nullptr;
    int32_t maxSkips = 3;
    int32_t pointsPerRight = 10;
    ActivitySettings representActivitySettings;
    ActivitySettings equivalentActivitySettings;
    ActivitySettings addSubstractActivitySettings;
    ActivitySettings addSubstractDiffDenoActivitySettings;
    ActivitySettings simplifyActivitySettings;
    ActivitySettings multiplyActivitySettings;
    ActivitySettings divideActivitySettings;
    int32_t nEjercicios1vs1 = 0;
    std::string sumaSign;
    std::string restaSign;
    std::string multSign;
    std::string divSign;

    // The settings record that serves a kind; nullptr for a value outside the enumeration.
    const ActivitySettings* SettingsFor(ActivityKind kind) const;
    ActivitySettings* SettingsFor(ActivityKind kind);
    // The name of the field SettingsFor returns, as the tuning file and its errors spell it; ""
    // for a value outside the enumeration.
    static const char* SettingsFieldName(ActivityKind kind);
};
