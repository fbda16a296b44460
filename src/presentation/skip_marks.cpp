/*
 * Sets the whole state on each call, so a call with skips left also undoes an earlier dimming. The
 * three marks must not be null.
 */
#include "presentation/skip_marks.h"

void SkipMarks::Show(engine::FadeGroup& area, const std::array<engine::Image*, 3>& marks,
                     int skipsLeft)
{
    area.alpha = 1;
    area.interactable = true;
    // Counts outside 0 to 2 light all three marks: 2 lights the first two, while 5 and -1 both
    // light three.
    const int shown = skipsLeft >= 0 && skipsLeft < 3 ? skipsLeft : 3;
    for (int i = 0; i < 3; ++i) {
        marks[static_cast<std::size_t>(i)]->SetEnabled(i < shown);
    }
    // Only exactly 0 dims the area; a negative count leaves it usable.
    if (skipsLeft == 0) {
        area.alpha = 0.1f;
        area.interactable = false;
    }
}
