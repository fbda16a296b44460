// The answer buttons of the multiple-choice variant: the fractions they show, which of them is
// right, the highlights after a choice, the choice handed to the running activity, and the focus
// ring the arrow keys move across the grid of buttons.
#pragma once

#include "engine/component.h"

#include <array>
#include <cstdint>
#include <vector>

class Option;

class OptionsManager : public engine::Component {
public:
    // [numerator, denominator]
    using Fraccion = std::array<int32_t, 2>;

    // In screen order; the length is the number of choices.
    std::vector<Option*> options;
    int32_t correctOption = -1;
    // Buttons per row on screen, for the arrow keys.
    int32_t columns = 2;
    // The button the arrow keys point at; -1 until the first arrow.
    int32_t focusedOption = -1;

    // The right option must be filled first in each exercise: it starts the set of fractions
    // that CanShow compares with.
    void SetFractionInOption(int index, int num, int den, bool isCorrect);
    void DeselectAllOptions();
    // Lights every option as what it is and hands the choice to the running activity.
    void SelectedOption(int index);
    void SetOptionIndex();
    int OptionCount() const { return static_cast<int>(options.size()); }
    Fraccion CorrectFraction() const;
    // The fraction of the option chosen in this exercise, or 0/0 before a choice.
    Fraccion SelectedFraction() const;
    // Whether the fraction may join the options filled since the right one: both parts fit a
    // button (1 to 999) and no filled option has its value.
    bool CanShow(Fraccion fraction) const;
    // Moves the focus ring by whole buttons, wrapping around the grid; the first move only
    // shows it, on the first button.
    void MoveFocus(int columnStep, int rowStep);
    // None until an arrow showed the ring.
    Option* FocusedOption() const;

protected:
    void Awake() override;

private:
    void SetFocus(int index);

    // One bit per option filled in the current exercise.
    std::uint32_t filledOptions = 0;
};
