// The multiple-choice activity of the four operation kinds. Its generators differ from the typed
// ones: numbers come from the variant-2 ranges without repeating the last one, an addition and
// subtraction activity keeps its operation for a random run of exercises, multiplication and
// division share one denominator, and a subtraction puts the larger fraction first. The right
// option is never reduced; the wrong ones are results close to it.
#pragma once

#include "engine/text_label.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/activity_kind.h"

#include <array>
#include <cstdint>

class FraccionModelo;

class ActivityOperacionV2 : public ActivityGenericV2 {
public:
    bool esSuma = true;
    FraccionModelo* frac1 = nullptr;
    FraccionModelo* frac2 = nullptr;
    engine::TextLabel* signo = nullptr;
    // Two prime denominators; otherwise a prime and a multiple of it.
    bool denominadoresPrimos = true;

    // Its own, apart from the typed activity's: the two variants never share a prime history.
    static constexpr std::array<int32_t, 4> primosArray = {2, 3, 5, 7};
    // 4, past the last index, until the first prime of an activity is handed out.
    static inline int32_t indexLastPrimo = 4;
    static constexpr int32_t maxMultiplier = 5;

    void StartGame() override;
    void SetMinAndMax() override;
    void SetNewActivityCase() override;
    // With the symbol on screen, which tells an addition from a subtraction.
    Ejercicio PosedExercise() const override;

    // Never the same prime twice in a row.
    int GetPrimoNonRepeat();
    void SetNewActivitySuma();
    void SetNewActivityResta();
    void SetNewActivitySumaDD();
    void SetNewActivityRestaDD();
    void SetNewActivityMult();
    void SetNewActivityDiv();

protected:
    void Awake() override;

private:
    ActivityKind Kind() const;
    bool IsSumaOrResta() const;
    void ShowQuestion(Fraccion first, Fraccion second);
    // k from 1 to 3, negated on a coin unless the right numerator is too small to go down.
    int DrawSignedStep(int rightNumerator) const;
    // One more step up when it stays within maxNum, else one down.
    int StepWithinMax(int value, int step) const;
    // Options one signed step off the right numerator, over the right denominator.
    void SetOptionsAroundNumerator(Fraccion right);
};
