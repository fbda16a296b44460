// Lays out the scene "1VS1" on the 1080 x 1920 canvas and wires its references, the way a scene
// file would: the controller and its two players, one activity object per two-player kind with a
// component for each player, the two halves (player 2's the same layout turned upside down, for
// the child across the table), the back button between them and the end display. Objects are
// named after the fields that reference them: player1/numeradorUser, player2/keypad/button7,
// endOfActivity/winner.
#pragma once

#include "engine/scene.h"

#include <string>
#include <vector>

class GameStatus;
struct GameTuning;

class VersusScene {
public:
    static constexpr const char* kName = "1VS1";

    VersusScene(const GameTuning& tuning, GameStatus& status) : tuning(tuning), status(status) {}

    void Build(engine::Scene& scene) const;
    // The art the scene draws beyond the activity scene's, for the start-up check.
    static std::vector<std::string> RequiredAssets();

private:
    const GameTuning& tuning;
    GameStatus& status;
};
