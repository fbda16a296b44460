// One of a card's two variant buttons: a tap picks its variant on its card, which selects the
// card and moves the highlight there.
#pragma once

#include "menus/activity_highlight_button.h"

#include <cstdint>

class ActivityVariantButton : public ActivityHighlightButton {
public:
    // 0 on the card's first button (typed answer), 1 on its second (multiple choice).
    int32_t variantNumber = 0;

    void B_SelectVariant();
};
