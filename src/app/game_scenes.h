// What every run of the game sets up in its engine, whatever drives it (the application, scene
// tests, benchmarks): the managers that outlive scenes and the registry of scenes by name.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

class GameStatus;
struct GameTuning;

class GameScenes {
public:
    // The window's icon; the install also puts it in the desktop's icon theme.
    static constexpr const char* kIconPath = "Art/Icon/app_icon.svg";

    // Builds the surviving managers (audio, curtains) in the engine's persistent scene.
    static void CreateManagers(engine::Engine& engine, const GameTuning& tuning);
    // Registers every scene builder; the tuning and status must outlive the engine.
    static void Register(engine::Engine& engine, const GameTuning& tuning, GameStatus& status);
    // The art and fonts every registered scene draws, and the icon, for the start-up check of
    // the installation.
    static std::vector<std::string> RequiredAssets();
};
