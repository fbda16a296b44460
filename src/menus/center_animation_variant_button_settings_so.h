// The timing of a card's variant buttons when its activity starts: the chosen button slides to
// the card's centre while the other fades away. Curves map progress to an interpolation factor;
// speeds are progress per second.
#pragma once

#include "engine/animation_curve.h"

struct CenterAnimationVariantButtonSettingsSO {
    engine::AnimationCurve fadeVariantButtonCurve = engine::AnimationCurve::Linear();
    float fadeVariantButtonSpeed = 0.8f;
    engine::AnimationCurve moveVariantButtonCurve = engine::AnimationCurve::Linear();
    float moveVariantButtonSpeed = 0.8f;
};
