// Lays out the scene "Menu" on the 1080 x 1920 canvas and wires its references, the way a scene
// file would: the title, the one-player and two-player entries, the settings and language
// buttons, the version label, and the settings, credits and language panels over them. Objects
// are named after the fields that reference them, so scripts and dumps stay readable.
#pragma once

#include "engine/scene.h"

#include <memory>
#include <string>
#include <vector>

class GameStatus;
struct GameTuning;
struct LanguageListSO;

class MenuScene {
public:
    static constexpr const char* kName = "Menu";

    MenuScene(const GameTuning& tuning, GameStatus& status);

    void Build(engine::Scene& scene) const;
    // The art and fonts the scene draws, for the start-up check of the installation.
    static std::vector<std::string> RequiredAssets();
    // The flag picture of a language code.
    static std::string FlagOf(const std::string& code);

private:
    const GameTuning& tuning;
    GameStatus& status;
    // Shared by the copies the scene registry keeps, so the panel's record outlives every build.
    std::shared_ptr<const LanguageListSO> languages;
};
