// What every run of the game sets up in its engine, whatever drives it (the application, scene
// tests, benchmarks): the managers that outlive scenes and the registry of scenes by name.
#pragma once

namespace engine {
class Engine;
}

class GameStatus;
struct GameTuning;

class GameScenes {
public:
    // Builds the surviving managers (audio, curtains) in the engine's persistent scene.
    static void CreateManagers(engine::Engine& engine, const GameTuning& tuning);
    // Registers every scene builder; the tuning and status must outlive the engine.
    static void Register(engine::Engine& engine, const GameTuning& tuning, GameStatus& status);
};
