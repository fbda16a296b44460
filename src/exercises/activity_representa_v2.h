// The multiple-choice representation activity: a divided bar is shown with some parts filled,
// and one option is the fraction it stands for; the others are other numerators over the same
// denominator, or that denominator over a large numerator.
#pragma once

#include "exercises/activity_generic_v2.h"

class BarDivisionsManager;

class ActivityRepresentaV2 : public ActivityGenericV2 {
public:
    BarDivisionsManager* bar = nullptr;

    void SetMinAndMax() override;
    void SetNewActivityCase() override;
    // [numerator, denominator]: the denominator may repeat; the numerator falls below the last
    // one while it can, then jumps above it, and always leaves a part of the bar empty.
    Fraccion GetNonRepeatedFraction(bool save);

private:
    int DrawDenominator() const;
    int DrawNumerator(int den) const;
};
