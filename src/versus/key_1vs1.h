// One key of a player's keypad in the two-player match: its tap reaches only that player's
// current exercise.
#pragma once

#include "engine/component.h"
#include "exercises/keypad_inputs.h"

class Player;

class key1vs1 : public engine::Component {
public:
    KeypadInputs key = KeypadInputs::CERO;
    Player* owner = nullptr;

    void B_KeyPressed();
};
