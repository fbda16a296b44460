// Slides a user-interface rectangle by animating its anchored position on the chosen axes.
#pragma once

#include "presentation/anim_curve_player.h"

namespace engine {
class RectTransform;
}

class AnimRectTransformPositionPlayer : public AnimCurvePlayer {
public:
    engine::RectTransform* targetRT = nullptr;
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    bool modifyX = false;
    bool modifyY = false;

    void SetValueFromProgress(float progress) override;
};
