// Animates the colour of a text label: the plain label when one is set, otherwise the styled
// one.
#pragma once

#include "presentation/anim_curve_player.h"

namespace engine {
class StyledTextLabel;
class TextLabel;
} // namespace engine

class AnimTextColorPlayer : public AnimCurvePlayer {
public:
    engine::TextLabel* targetText = nullptr;
    engine::StyledTextLabel* targetSDFText = nullptr;
    engine::Color startValue{0, 0, 0, 0};
    engine::Color endValue{0, 0, 0, 0};
    bool onlyTransparency = false;

    void SetValueFromProgress(float progress) override;
};
