// The typed-answer branch of the activities: the player types the answer into a numerator box
// and a denominator box, and any fraction equal in value to the expected one is right.
#pragma once

#include "exercises/activity_generic.h"

#include <cstdint>
#include <optional>

class NumberSelection;

class ActivityFillFractions : public ActivityGeneric {
public:
    NumberSelection* numeradorUser = nullptr;
    NumberSelection* denominadorUser = nullptr;
    // The expected answer, unreduced.
    int32_t numResult = 0;
    int32_t denResult = 0;
    // The ranges the kind's generator draws from.
    int32_t minNum = 0;
    int32_t maxNum = 0;
    int32_t minDen = 0;
    int32_t maxDen = 0;

    void StartGame() override;
    void KeyInputZero() override { AddNumber(0); }
    void KeyInputOne() override { AddNumber(1); }
    void KeyInputTwo() override { AddNumber(2); }
    void KeyInputThree() override { AddNumber(3); }
    void KeyInputFour() override { AddNumber(4); }
    void KeyInputFive() override { AddNumber(5); }
    void KeyInputSix() override { AddNumber(6); }
    void KeyInputSeven() override { AddNumber(7); }
    void KeyInputEight() override { AddNumber(8); }
    void KeyInputNine() override { AddNumber(9); }
    void KeyInputErase() override { CleanSelectedNumber(); }
    void KeyInputCheck() override { CheckCorrect(); }
    void KeyInputSkip() override;
    void CheckCorrect() override;
    // The part every kind runs after generating its exercise: both boxes emptied, the numerator
    // selected.
    void SetNewActivity() override;
    void Correct() override;
    void Incorrect(std::optional<bool> num, std::optional<bool> denom) override;
    // The base routine, then the boxes marked wrong pulse: no box is selected after a wrong
    // answer, and the pulse shows which one to tap.
    engine::Routine C_FalloAnim(std::optional<bool> num, std::optional<bool> denom) override;
    Solution GivenAnswer() const override;

    // With no box selected (after a wrong answer) the digit goes nowhere, and the boxes to tap
    // pulse again.
    void AddNumber(int number);
    // The boxes marked wrong, or both when neither is.
    void PulseWrongBoxes();
    void CleanSelectedNumber();
    // Both boxes hold a number other than 0 (a lone 0 counts as empty).
    bool FraccionUserRellena() const;
    // Whether num1/den1 and num2/den2 are equal in value (denominators other than 0).
    static bool SameValue(int num1, int den1, int num2, int den2);
};
