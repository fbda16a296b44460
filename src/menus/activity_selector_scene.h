// Lays out the scene "ActivitySelector" on the 1080 x 1920 canvas and wires its references, the
// way a scene file would: the back button and the mode's title at the top, the scroll view of
// cards (one per activity kind, named after it), the lower bar with the start button, and the
// input blocker. Objects are named after the fields that reference them, so scripts and dumps
// read "activitiesContainer/SIMPLIFICA/variant1".
#pragma once

#include "engine/scene.h"

#include <string>
#include <vector>

class GameStatus;
struct GameTuning;

class ActivitySelectorScene {
public:
    static constexpr const char* kName = "ActivitySelector";

    ActivitySelectorScene(const GameTuning& tuning, GameStatus& status)
        : tuning(tuning), status(status)
    {
    }

    void Build(engine::Scene& scene) const;
    // The art and fonts the scene draws, for the start-up check of the installation.
    static std::vector<std::string> RequiredAssets();

private:
    const GameTuning& tuning;
    GameStatus& status;
};
