// Moves an object by animating its position, in its parent's space or on the canvas.
#pragma once

#include "presentation/anim_curve_player.h"

namespace engine {
class RectTransform;
}

class AnimTransformPositionPlayer : public AnimCurvePlayer {
public:
    engine::RectTransform* m_transform = nullptr;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    // Local is the anchored position with z; otherwise the position on the canvas.
    bool localPosition = false;
    bool modifyX = true;
    bool modifyY = true;
    bool modifyZ = true;

    void SetValueFromProgress(float progress) override;
};
