/*
 * Passes a tap to the manager and shows the verdict the manager sends back. The index and manager
 * fields must be set before the first tap, and `selected` before SetUIAs, which reads it to choose
 * the strength of the highlight.
 */
#include "exercises/option.h"

#include "exercises/options_manager.h"

namespace {

// The options not chosen still tell what they are, more quietly than the chosen one.
constexpr float kOtherOptionAlpha = 0.55f;

void Show(engine::Image* image, bool shown)
{
    // An option built without this image is simply left as it is.
    if (image) {
        image->Owner().SetActive(shown);
    }
}

void SetAlpha(engine::Image* image, float alpha)
{
    if (image) {
        image->color.a = alpha;
    }
}

} // namespace

void Option::B_Select()
{
    manager->SelectedOption(index);
}

void Option::SetUIAs(bool correct)
{
    const float alpha = selected ? 1.0f : kOtherOptionAlpha;
    SetAlpha(shineCorrect, alpha);
    SetAlpha(shineWrong, alpha);
    Show(shineCorrect, correct);
    Show(shineWrong, !correct);
}

void Option::Deselect()
{
    selected = false;
    Show(shineCorrect, false);
    Show(shineWrong, false);
}

void Option::SetFocused(bool focused)
{
    Show(focusRing, focused);
}
