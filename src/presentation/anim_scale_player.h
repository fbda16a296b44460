// Grows and shrinks an object (pulses, pops) by animating its local scale on the chosen axes.
#pragma once

#include "presentation/anim_curve_player.h"

namespace engine {
class RectTransform;
}

class AnimScalePlayer : public AnimCurvePlayer {
public:
    // The scene transform; the user-interface rectangle is used only when it is none. Every
    // object carries a RectTransform, so both name the same kind of target.
    engine::RectTransform* targetT = nullptr;
    engine::RectTransform* targetRT = nullptr;
    engine::Vector3 startPos{1, 1, 1};
    engine::Vector3 endPos{1, 1, 1};
    bool modifyX = false;
    bool modifyY = false;
    bool modifyZ = false;

    void SetValueFromProgress(float progress) override;
};
