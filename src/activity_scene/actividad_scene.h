// Lays out the scene "Actividad" on the 1080 x 1920 canvas and wires its references, the way a
// scene file would: top bar (back, timer, score), title, the exercise, the message panel, the
// keypad with the skip key and its marks, the tutorials, the end display and the input blocker.
// Objects are named after the fields that reference them, so scripts and dumps stay readable.
#pragma once

#include "engine/scene.h"

#include <string>
#include <vector>

class GameStatus;
struct GameTuning;

class ActividadScene {
public:
    static constexpr const char* kName = "Actividad";
    // The representation bar's divisions: the largest denominator the tuning may ask for.
    static constexpr int kBarDivisions = 12;

    ActividadScene(const GameTuning& tuning, GameStatus& status) : tuning(tuning), status(status) {}

    void Build(engine::Scene& scene) const;
    // The art and fonts the scene draws, for the start-up check of the installation.
    static std::vector<std::string> RequiredAssets();

private:
    const GameTuning& tuning;
    GameStatus& status;
};
