// The multiple-choice activity of equivalent fractions: a fraction is shown; the right option
// multiplies its numerator and denominator by one factor, the wrong ones by two different
// factors, so none of them is worth the shown fraction.
#pragma once

#include "exercises/activity_generic_v2.h"

#include <array>
#include <cstdint>

class FraccionModelo;

class ActivityFraccionesEquivalentesV2 : public ActivityGenericV2 {
public:
    FraccionModelo* frac = nullptr;
    static constexpr std::array<int32_t, 3> multipliers = {2, 3, 4};
    // The index in multipliers of the right option's factor.
    int32_t currentMultiplier = -1;

    void SetMinAndMax() override;
    void SetNewActivityCase() override;

private:
    // The numerator times multipliers[top] over the denominator times multipliers[bottom] when it
    // can join the options, else the first other pair of different factors, in a fixed order
    // from there, that can.
    Fraccion OrOtherFactors(Fraccion shown, int top, int bottom) const;
};
