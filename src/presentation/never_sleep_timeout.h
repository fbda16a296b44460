// Keeps the screen from dimming while the game runs: a child thinking over a fraction touches
// nothing for a while.
#pragma once

#include "engine/component.h"

class NeverSleepTimeout : public engine::Component {
protected:
    void Start() override;
};
