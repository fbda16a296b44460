// The typed-answer activity of the four operation kinds: addition and subtraction with equal or
// different denominators, multiplication and division. It poses two fractions and a symbol; the
// expected result is kept unreduced and any fraction of equal value is accepted.
#pragma once

#include "engine/text_label.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_kind.h"

#include <array>
#include <cstdint>
#include <optional>

class FraccionModelo;

class ActivityOperacion : public ActivityFillFractions {
public:
    FraccionModelo* frac1 = nullptr;
    FraccionModelo* frac2 = nullptr;
    engine::TextLabel* signo = nullptr;
    bool esSuma = true;
    bool differentDenom = true;
    // Two prime denominators; otherwise one denominator is a multiple of the other.
    bool denominadoresPrimos = true;

    static constexpr std::array<int32_t, 4> primosArray = {2, 3, 5, 7};
    // Kept from exercise to exercise so the same prime is never handed out twice in a row.
    static inline int32_t indexLastPrimo = -1;
    static constexpr int32_t maxMultiplier = 5;
    // Redraws a subtraction allows before it settles for an addition.
    static constexpr int kMaxRestaDraws = 1000;

    void StartGame() override;
    void SetNewActivity() override;
    void Incorrect(std::optional<bool> num, std::optional<bool> denom) override;
    // With the symbol on screen, which tells an addition from a subtraction.
    Ejercicio PosedExercise() const override;

    void SetOperationSymbol();
    void SetAndCalculateFraction();
    int GetNumeroPrimo();
    // Whether the first fraction's whole part is greater than the second's; false for a zero
    // denominator.
    bool isFirstFracHigher() const;
    void SetFraccionSuma();
    // Redraws until the first whole part is greater; when the tuning allows no such pair it
    // logs an error and leaves the last pair as an addition (esSuma set).
    void SetFraccionResta();
    void SetFraccionMultiplicacion();
    void CalcularSuma();
    void CalcularResta();
    void CalcularMultiplicacion();
    void CalcularDivision();

protected:
    void Awake() override;

private:
    ActivityKind Kind() const;
    void SetSumaOrResta();
    // Adds (sign 1) or subtracts (sign -1) the second fraction from the first.
    void Combine(int sign);
    void RecordEjercicio();
};
