// A card's switch for the two-player match, shown in two-player mode instead of the variant
// buttons: its highlight is on while the card's kind takes part in the match. The choice is
// stored at once; nothing here stops the last kind being switched off (the start button
// refuses to start then).
#pragma once

#include "exercises/activity_kind.h"
#include "menus/activity_highlight_button.h"

class ActivityToggleButton : public ActivityHighlightButton {
public:
    // Flips and stores whether the kind takes part, and shows it.
    void B_SelectToggle();
    void UpdateUI(bool status);

protected:
    // Shows what is stored, each time the card switches to two-player mode.
    void OnEnable() override;

private:
    ActivityKind Kind() const;
};
