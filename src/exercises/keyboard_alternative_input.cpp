/*
 * Polls the keyboard on each update and replays key events as pointer events on the matching
 * keypad buttons. The digit table ties both rows of number keys to the same ten buttons.
 */
#include "exercises/keyboard_alternative_input.h"

#include "exercises/number_selection.h"
#include "presentation/button_animated.h"

#include <cstddef>

void KeyboardAlternativeInput::SetDigitButton(int digit, ButtonAnimated* button)
{
    // at() throws for a digit outside 0 to 9; a negative one becomes a huge index and throws too.
    this->*kDigitButtons.at(static_cast<std::size_t>(digit)) = button;
}

void KeyboardAlternativeInput::SetButtonsInteractibility(bool interactable)
{
    for (ButtonAnimated* button : keyboardButtons) {
        button->interactable = interactable;
    }
}

void KeyboardAlternativeInput::Update()
{
    CheckDigitKeys(engine::KeyCode::Alpha0);
    CheckDigitKeys(engine::KeyCode::Keypad0);
    CheckButton(engine::KeyCode::Return, buttonCheck);
    CheckButton(engine::KeyCode::Backspace, buttonErase);
    const bool arrow = engine::Input::GetKeyDown(engine::KeyCode::UpArrow) ||
                       engine::Input::GetKeyDown(engine::KeyCode::DownArrow);
    // Both boxes are needed, since the toggle dereferences each of them.
    if (arrow && numeratorSelector && denoSelector) {
        ToggleSelectedBox();
    }
}

void KeyboardAlternativeInput::CheckDigitKeys(engine::KeyCode zero)
{
    for (std::size_t digit = 0; digit < kDigitButtons.size(); ++digit) {
        // Relies on the ten key codes of a row being consecutive: digit 7 is zero + 7.
        const auto key = static_cast<engine::KeyCode>(static_cast<std::size_t>(zero) + digit);
        CheckButton(key, this->*kDigitButtons[digit]);
    }
}

void KeyboardAlternativeInput::ToggleSelectedBox()
{
    // When neither box is selected, the denominator is chosen.
    if (denoSelector->isSelected) {
        numeratorSelector->Select();
    }
    else {
        denoSelector->Select();
    }
}

void KeyboardAlternativeInput::CheckButton(engine::KeyCode keyCode, ButtonAnimated* button)
{
    const engine::PointerEventData tap;
    if (engine::Input::GetKeyDown(keyCode)) {
        button->OnPointerDown(tap);
    }
    else if (engine::Input::GetKeyUp(keyCode)) {
        // The release is sent before the click, completing the press begun on key down.
        button->OnPointerUp(tap);
        button->OnPointerClick(tap);
    }
}
