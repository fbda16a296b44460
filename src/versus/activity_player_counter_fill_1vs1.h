// One point mark of a player's progress counter: its fill shows while the mark is earned.
#pragma once

#include "engine/component.h"
#include "engine/image.h"

class ActivityPlayerCounterFill1vs1 : public engine::Component {
public:
    engine::Image* fillBG = nullptr;

    void SetFillStatus(bool status) { fillBG->SetEnabled(status); }
};
