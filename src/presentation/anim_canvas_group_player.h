// Fades a whole user-interface subtree by driving the alpha of its fade group.
#pragma once

#include "presentation/anim_curve_player.h"

namespace engine {
class FadeGroup;
}

class AnimCanvasGroupPlayer : public AnimCurvePlayer {
public:
    engine::FadeGroup* targetCG = nullptr;
    float startAlpha = 0;
    float endAlpha = 1;

    void SetValueFromProgress(float progress) override;
};
