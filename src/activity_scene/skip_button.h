// Handler component of the skip control; the skip itself travels as the keypad key SKIP.
#pragma once

#include "engine/component.h"

class SkipButton : public engine::Component {
public:
    void B_Skip();
};
