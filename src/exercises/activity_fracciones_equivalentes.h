// The typed-answer activity of equivalent fractions: a fraction is shown and the player types a
// different fraction of the same value. Typing the shown fraction back is wrong; any reduced or
// enlarged fraction of equal value is right.
#pragma once

#include "exercises/activity_fill_fractions.h"

#include <optional>

class FraccionModelo;

class ActivityFraccionesEquivalentes : public ActivityFillFractions {
public:
    // The shown fraction; its own range fields drive the draw. numResult and denResult hold the
    // same numbers, as the value to match.
    FraccionModelo* fraction = nullptr;

    void StartGame() override;
    void SetNewActivity() override;
    // The shown fraction, and the one with both parts doubled as a right answer: the value to
    // match is not itself an answer here.
    Ejercicio PosedExercise() const override;
    void CheckCorrect() override;
    void Incorrect(std::optional<bool> num, std::optional<bool> denom) override;

    void SetNewFraction();
    // The typed numerator and denominator are exactly the shown ones.
    bool AreTheSame() const;
};
