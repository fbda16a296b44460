// The skip area of a keypad: one mark per skip still available, up to three, and the area dimmed
// and switched off once none is left. The single-player and two-player screens draw it alike.
#pragma once

#include "engine/fade_group.h"
#include "engine/image.h"

#include <array>

class SkipMarks {
public:
    static void Show(engine::FadeGroup& area, const std::array<engine::Image*, 3>& marks,
                     int skipsLeft);
};
