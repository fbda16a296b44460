// One answer button of the multiple-choice variant: the fraction it shows, the two highlights
// that tell a right choice from a wrong one after the player chose, and the focus ring the arrow
// keys move. A tap hands its position to the options manager.
#pragma once

#include "engine/component.h"
#include "engine/image.h"

#include <cstdint>

class ButtonAnimated;
class FraccionModelo;
class OptionsManager;

class Option : public engine::Component {
public:
    engine::Image* baseImage = nullptr;
    engine::Image* shineCorrect = nullptr;
    engine::Image* shineWrong = nullptr;
    FraccionModelo* fraction = nullptr;
    bool selected = false;
    // Position in the manager's options.
    int32_t index = 0;
    OptionsManager* manager = nullptr;
    // The button the physical keyboard presses, so a key looks and sounds like a tap.
    ButtonAnimated* button = nullptr;
    engine::Image* focusRing = nullptr;

    // The button's click handler.
    void B_Select();
    // Shows the right highlight (true) or the wrong one (false) and hides the other; fainter
    // unless this is the chosen option.
    void SetUIAs(bool correct);
    // Not chosen, no highlight.
    void Deselect();
    void SetFocused(bool focused);
};
