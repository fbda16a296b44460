// Turns a tap on one key of the on-screen keypad into a keypad input for the activity scene.
#pragma once

#include "engine/component.h"
#include "exercises/keypad_inputs.h"

class KeyboardActivityButton : public engine::Component {
public:
    KeypadInputs key = KeypadInputs::CERO;

    void B_KeyPressed();
};
