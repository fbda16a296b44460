// Animates the colour of an image, by default only its transparency so the image keeps the tint
// other code gave it.
#pragma once

#include "presentation/anim_curve_player.h"

namespace engine {
class Image;
}

class AnimImageColorPlayer : public AnimCurvePlayer {
public:
    engine::Image* targetImage = nullptr;
    engine::Color startValue{1, 1, 1, 1};
    engine::Color endValue{1, 1, 1, 1};
    bool onlyTransparency = true;

    void SetValueFromProgress(float progress) override;
};
