// A demonstration handler for an animated button: each tap flips the button's own picture
// between white and black, so a press is plain to see.
#pragma once

#include "engine/component.h"

class ButtonAnimatedDemoScript : public engine::Component {
public:
    void B_ToggleColor();
};
