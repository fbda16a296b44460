// Lets a physical keyboard drive the activity screen: a key press looks and sounds exactly like a
// tap on the matching button. On the keypad the arrow keys switch between the numerator and the
// denominator box; among the answer options of the multiple-choice variant the number keys 1 to N
// choose an option and the arrows move a focus ring that Return chooses. It also holds the
// screen's buttons so input can be blocked as one set.
#pragma once

#include "engine/component.h"
#include "engine/input.h"

#include <array>
#include <vector>

class ButtonAnimated;
class NumberSelection;
class OptionsManager;

class KeyboardAlternativeInput : public engine::Component {
public:
    // Every keypad and option button: the set whose interactivity is switched.
    std::vector<ButtonAnimated*> keyboardButtons;
    ButtonAnimated* button0 = nullptr;
    ButtonAnimated* button1 = nullptr;
    ButtonAnimated* button2 = nullptr;
    ButtonAnimated* button3 = nullptr;
    ButtonAnimated* button4 = nullptr;
    ButtonAnimated* button5 = nullptr;
    ButtonAnimated* button6 = nullptr;
    ButtonAnimated* button7 = nullptr;
    ButtonAnimated* button8 = nullptr;
    ButtonAnimated* button9 = nullptr;
    ButtonAnimated* buttonCheck = nullptr;
    ButtonAnimated* buttonErase = nullptr;
    // The running typed-answer activity's boxes; none in the multiple-choice variant.
    NumberSelection* numeratorSelector = nullptr;
    NumberSelection* denoSelector = nullptr;
    // The running multiple-choice activity's options; none in the typed variant. While set, the
    // keypad's keys are not pressed at all.
    OptionsManager* optionsSelector = nullptr;

    // Sets button0 ... button9 by digit, for scene builders that lay the keys out in a loop.
    void SetDigitButton(int digit, ButtonAnimated* button);
    void SetButtonsInteractibility(bool interactable);
    // Presses the button when the key goes down and taps it when the key comes up, so the key
    // reaches the activity on release, as a tap does.
    void CheckButton(engine::KeyCode keyCode, ButtonAnimated* button);

protected:
    void Update() override;

private:
    using DigitField = ButtonAnimated* KeyboardAlternativeInput::*;
    static constexpr std::array<DigitField, 10> kDigitButtons = {
        &KeyboardAlternativeInput::button0, &KeyboardAlternativeInput::button1,
        &KeyboardAlternativeInput::button2, &KeyboardAlternativeInput::button3,
        &KeyboardAlternativeInput::button4, &KeyboardAlternativeInput::button5,
        &KeyboardAlternativeInput::button6, &KeyboardAlternativeInput::button7,
        &KeyboardAlternativeInput::button8, &KeyboardAlternativeInput::button9};

    void CheckKeypadKeys();
    void CheckDigitKeys(engine::KeyCode zero);
    void ToggleSelectedBox();
    void CheckOptionKeys();
    void CheckOptionDigits(engine::KeyCode zero);
    void MoveOptionFocus();
};
