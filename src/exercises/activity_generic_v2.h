// The base of the multiple-choice activities (variant 2): the question is shown with several
// answer buttons, a wrong choice costs seconds of the countdown, and every answer, right or wrong,
// leads to a new exercise. Numbers are drawn from the kind's variant-2 ranges, upper ends
// excluded, avoiding the last number drawn; each kind supplies its ranges and its generator.
#pragma once

#include "engine/random.h"
#include "exercises/activity_generic.h"
#include "exercises/options_manager.h"

#include <cstdint>
#include <optional>

class ActivityGenericV2 : public ActivityGeneric {
public:
    using Fraccion = OptionsManager::Fraccion;

    float tiempoPorFallar = 5.0f;
    OptionsManager* op_manager = nullptr;
    int32_t minNum = 0;
    int32_t maxNum = 0;
    int32_t minDen = 0;
    int32_t maxDen = 0;
    // The last numerator and denominator drawn with saving.
    int32_t lastNum = 0;
    int32_t lastDen = 0;
    bool dontRepeatNum = true;
    bool dontRepeatDen = true;
    // The option just chosen is the right one.
    bool optionIsCorrect = false;

    void StartGame() override;
    // There is no keypad in this variant: the digit, erase and check keys are refused.
    void KeyInputZero() override { RefuseKey(); }
    void KeyInputOne() override { RefuseKey(); }
    void KeyInputTwo() override { RefuseKey(); }
    void KeyInputThree() override { RefuseKey(); }
    void KeyInputFour() override { RefuseKey(); }
    void KeyInputFive() override { RefuseKey(); }
    void KeyInputSix() override { RefuseKey(); }
    void KeyInputSeven() override { RefuseKey(); }
    void KeyInputEight() override { RefuseKey(); }
    void KeyInputNine() override { RefuseKey(); }
    void KeyInputErase() override { RefuseKey(); }
    void KeyInputCheck() override { RefuseKey(); }
    // No skips in this variant.
    void KeyInputSkip() override {}
    void CheckCorrect() override;
    void SetNewActivity() override;
    // The highlights already show what was wrong.
    void Incorrect(std::optional<bool>, std::optional<bool>) override {}
    // The penalty, then a new exercise in place of the one answered wrongly.
    engine::Routine C_FalloAnim(std::optional<bool> num, std::optional<bool> denom) override;
    // The option chosen, or 0/0 before a choice.
    Solution GivenAnswer() const override;
    virtual void SetMinAndMax() = 0;
    virtual void SetNewActivityCase() = 0;

    // The typed activities' draw over a list of values stays reachable beside this one.
    using ActivityGeneric::GetRandomNonRepeat;
    // A numerator (false) or a denominator (true) from [min, max) of the current ranges that is
    // not the last one; the upper end itself comes only right after max - 1. With saveResult
    // the value becomes the last one.
    int GetRandomNonRepeat(bool denominador, bool saveResult);

protected:
    // Draws where the right answer goes and shows `right()` there, then fills every other
    // place, in index order, with what `wrong()` returns; each call makes its option's draws.
    template <class Right, class Wrong> void SetOptions(Right right, Wrong wrong);
    // The candidate when it can join the options, else the first fraction over the right
    // option's denominator, stepping out from its numerator (one more, one less, two more ...),
    // that can.
    Fraccion OrNearby(Fraccion candidate) const;

private:
    void RefuseKey() const;
};

template <class Right, class Wrong> void ActivityGenericV2::SetOptions(Right right, Wrong wrong)
{
    const int count = op_manager->OptionCount();
    const int correct = engine::Random::Range(0, count);
    const Fraccion answer = right();
    op_manager->SetFractionInOption(correct, answer[0], answer[1], true);
    ejercicio.solution = Solution(answer[0], answer[1]);
    for (int index = 0; index < count; ++index) {
        if (index != correct) {
            const Fraccion option = wrong();
            op_manager->SetFractionInOption(index, option[0], option[1], false);
        }
    }
}
