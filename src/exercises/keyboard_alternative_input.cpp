/*
 * Polls the keyboard on each Update and replays key edges as pointer events on the on-screen
 * buttons, so a key takes the same path as a tap. With optionsSelector set, digits, arrows and
 * Return act on the answer options; otherwise they act on the keypad and the two boxes. Digits,
 * Return and Backspace end in CheckButton, while the arrows move the focus or the box selection
 * directly.
 */
#include "exercises/keyboard_alternative_input.h"

#include "exercises/number_selection.h"
#include "exercises/option.h"
#include "exercises/options_manager.h"
#include "presentation/button_animated.h"

#include <algorithm>
#include <cstddef>

namespace {

void Release(ButtonAnimated* button)
{
    const engine::PointerEventData tap;
    button->OnPointerUp(tap);
    button->OnPointerClick(tap);
}

} // namespace

void KeyboardAlternativeInput::SetDigitButton(int digit, ButtonAnimated* button)
{
    // at() throws std::out_of_range for a digit outside 0 to 9; a negative one turns into a huge
    // index and throws as well.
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
    if (optionsSelector) {
        CheckOptionKeys();
    }
    else {
        CheckKeypadKeys();
    }
}

void KeyboardAlternativeInput::CheckKeypadKeys()
{
    CheckDigitKeys(engine::KeyCode::Alpha0);
    CheckDigitKeys(engine::KeyCode::Keypad0);
    CheckButton(engine::KeyCode::Return, buttonCheck);
    CheckButton(engine::KeyCode::Backspace, buttonErase);
    const bool arrow = engine::Input::GetKeyDown(engine::KeyCode::UpArrow) ||
                       engine::Input::GetKeyDown(engine::KeyCode::DownArrow);
    // Both boxes have to be set, because ToggleSelectedBox uses the two pointers unchecked.
    if (arrow && numeratorSelector && denoSelector) {
        ToggleSelectedBox();
    }
}

void KeyboardAlternativeInput::CheckDigitKeys(engine::KeyCode zero)
{
    for (std::size_t digit = 0; digit < kDigitButtons.size(); ++digit) {
        // Relies on the ten key codes from `zero` on being consecutive: zero + 7 has to be the 7
        // key, which goes to button7.
        const auto key = static_cast<engine::KeyCode>(static_cast<std::size_t>(zero) + digit);
        CheckButton(key, this->*kDigitButtons[digit]);
    }
}

void KeyboardAlternativeInput::ToggleSelectedBox()
{
    // When neither box is selected, the first arrow press picks the denominator.
    if (denoSelector->isSelected) {
        numeratorSelector->Select();
    }
    else {
        denoSelector->Select();
    }
}

void KeyboardAlternativeInput::CheckOptionKeys()
{
    CheckOptionDigits(engine::KeyCode::Alpha0);
    CheckOptionDigits(engine::KeyCode::Keypad0);
    MoveOptionFocus();
    // Read after MoveOptionFocus, so an arrow and Return pressed in the same frame press the newly
    // focused option.
    if (Option* focused = optionsSelector->FocusedOption()) {
        CheckButton(engine::KeyCode::Return, focused->button);
    }
}

// 1 is the first option; 0 and the digits past the last option do nothing.
void KeyboardAlternativeInput::CheckOptionDigits(engine::KeyCode zero)
{
    // Digit keys reach only 9, so a tenth option has no key of its own. With four options the last
    // pass has i = 3 and reads zero + 4.
    const std::size_t count = std::min<std::size_t>(optionsSelector->options.size(), 9);
    for (std::size_t i = 0; i < count; ++i) {
        const auto key = static_cast<engine::KeyCode>(static_cast<std::size_t>(zero) + i + 1);
        CheckButton(key, optionsSelector->options[i]->button);
    }
}

void KeyboardAlternativeInput::MoveOptionFocus()
{
    struct Arrow {
        engine::KeyCode key;
        int columnStep;
        int rowStep;
    };
    static constexpr Arrow kArrows[] = {{engine::KeyCode::LeftArrow, -1, 0},
                                        {engine::KeyCode::RightArrow, 1, 0},
                                        {engine::KeyCode::UpArrow, 0, -1},
                                        {engine::KeyCode::DownArrow, 0, 1}};
    for (const Arrow& arrow : kArrows) {
        if (engine::Input::GetKeyDown(arrow.key)) {
            optionsSelector->MoveFocus(arrow.columnStep, arrow.rowStep);
        }
    }
}

// A tap shorter than a frame brings both edges in the same frame; a key still held after both was
// let go first and pressed again.
void KeyboardAlternativeInput::CheckButton(engine::KeyCode keyCode, ButtonAnimated* button)
{
    const bool up = engine::Input::GetKeyUp(keyCode);
    // With both edges in one frame, a key still held gets release then press, and a key no longer
    // held gets press then release. Either way the button ends the frame in the state the key is
    // really in.
    const bool releasedFirst = up && engine::Input::GetKey(keyCode);
    if (releasedFirst) {
        Release(button);
    }
    if (engine::Input::GetKeyDown(keyCode)) {
        button->OnPointerDown(engine::PointerEventData{});
    }
    if (up && !releasedFirst) {
        Release(button);
    }
}
