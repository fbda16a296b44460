// Owns every authored tuning record for the whole run: the sound-effect, music and animation
// records (by name, at stable addresses so other records and scene components can point at them),
// the global settings, the seven activity descriptions and the timing of the selector's buttons.
// Built once by LoadGameTuning.
#pragma once

#include "exercises/activity_kind.h"
#include "exercises/activity_so.h"
#include "exercises/game_settings_so.h"
#include "menus/activity_variant_button_setting_so.h"
#include "menus/center_animation_variant_button_settings_so.h"
#include "presentation/animation_so.h"
#include "presentation/audio_effect_so.h"
#include "presentation/audio_music_so.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct GameTuning {
    std::unordered_map<std::string, std::unique_ptr<AudioEffectSO>> audioEffects;
    // In file order, one per track.
    std::vector<std::unique_ptr<AudioMusicSO>> musics;
    std::unordered_map<std::string, std::unique_ptr<AnimationSO>> animations;
    GameSettingsSO gameSettings;
    // Indexed by ActivityKind.
    std::array<ActivitySO, kActivityKindCount> activities;
    ActivityVariantButtonSettingSO activityVariantButtonSetting;
    CenterAnimationVariantButtonSettingsSO centerAnimationVariantButtonSettings;

    // nullptr when no record has that name.
    const AudioEffectSO* FindAudioEffect(const std::string& name) const;
    // nullptr when no record plays that track.
    const AudioMusicSO* FindMusic(PossibleMusics music) const;
    // Non-const: players write the record's timed-sound flags. nullptr when unknown.
    AnimationSO* FindAnimation(const std::string& name) const;
};
