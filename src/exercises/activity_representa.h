// The typed-answer activity of the representation kind: a bar of equal divisions, some of them
// filled, is shown and the player types the fraction it stands for. Any fraction of equal value
// is right, so a bar with 2 of 4 filled also accepts 1/2.
#pragma once

#include "exercises/activity_fill_fractions.h"

#include <cstdint>

struct ActivitySettings;
class BarDivisionsManager;

class ActivityRepresenta : public ActivityFillFractions {
public:
    BarDivisionsManager* fractionBar = nullptr;
    // The previous exercise, made less likely (not excluded) for the next one.
    int32_t lastDenom = 0;
    int32_t lastNum = 0;
    // Redraws granted to avoid a full bar before one is shown anyway.
    static constexpr int kMaxFullBarRedraws = 20;

    void StartGame() override;
    void SetNewActivity() override;
    // The bar's filled parts over all its parts, which is also the answer.
    Ejercicio PosedExercise() const override;

    void SetMinAndMax();
    void SetNewFraction();

private:
    const ActivitySettings& Settings() const;
    int DrawDenominator() const;
    int DrawNumerator(int den) const;
};
