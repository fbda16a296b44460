/*
 * Fills the option buttons, decides which further fractions may join them and carries a choice
 * back to the running activity. For each exercise the correct option has to be set first, because
 * that restarts the filledOptions mask CanShow tests candidates against. SelectedOption highlights
 * all options before the activity checks the answer. Keyboard focus is kept apart from the
 * selection, so moving it chooses nothing.
 */
#include "exercises/options_manager.h"

#include "exercises/activity_controller.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/option.h"
#include "exercises/tuning_limits.h"

#include <cstddef>

namespace {

bool FitsAButton(int32_t part)
{
    return part >= 1 && part <= kAnswerBoxMax;
}

} // namespace

void OptionsManager::Awake()
{
    SetOptionIndex();
}

void OptionsManager::SetOptionIndex()
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i]->index = static_cast<int32_t>(i);
        options[i]->manager = this;
    }
}

void OptionsManager::SetFractionInOption(int index, int num, int den, bool isCorrect)
{
    options[static_cast<std::size_t>(index)]->fraction->SetFraction(num, den);
    const std::uint32_t bit = 1u << index;
    if (isCorrect) {
        // Restarting the mask makes CanShow ignore fractions left from the previous exercise. A
        // right answer in option 2 gives binary 100; a wrong one then put in option 0 gives 101.
        correctOption = index;
        filledOptions = bit;
    }
    else {
        filledOptions |= bit;
    }
}

OptionsManager::Fraccion OptionsManager::CorrectFraction() const
{
    const FraccionModelo& right = *options[static_cast<std::size_t>(correctOption)]->fraction;
    return {right.numValue, right.denValue};
}

OptionsManager::Fraccion OptionsManager::SelectedFraction() const
{
    for (const Option* option : options) {
        if (option->selected) {
            return {option->fraction->numValue, option->fraction->denValue};
        }
    }
    // 0/0 stands for no choice, which MissedExercise::HasAnswer also reads as no answer.
    return {0, 0};
}

bool OptionsManager::CanShow(Fraccion fraction) const
{
    if (!FitsAButton(fraction[0]) || !FitsAButton(fraction[1])) {
        return false;
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        const FraccionModelo& shown = *options[i]->fraction;
        // The shift binds before the &, so this tests bit i: only options filled since the last
        // correct one are compared.
        if ((filledOptions >> i & 1u) != 0 &&
            ActivityFillFractions::SameValue(fraction[0], fraction[1], shown.numValue,
                                             shown.denValue)) {
            return false;
        }
    }
    return true;
}

void OptionsManager::DeselectAllOptions()
{
    for (Option* option : options) {
        option->Deselect();
    }
}

// Every option shows what it is, the chosen one included: a tick on a wrong fraction would teach
// the child something false.
void OptionsManager::SelectedOption(int index)
{
    if (index < 0 || index >= OptionCount()) {
        return;
    }
    DeselectAllOptions();
    // Set after the old choice is cleared and before the loop, since SetUIAs gives full strength
    // only to the selected option.
    options[static_cast<std::size_t>(index)]->selected = true;
    for (Option* option : options) {
        option->SetUIAs(option->index == correctOption);
    }
    ActivityController* controller = ActivityController::Instance();
    auto* activity =
        controller ? dynamic_cast<ActivityGenericV2*>(controller->CurrentActivity()) : nullptr;
    if (activity) {
        // Written before CheckCorrect so the verdict is in place when the check runs. With no
        // controller, or an activity of another type, only the highlights change.
        activity->optionIsCorrect = index == correctOption;
        activity->CheckCorrect();
    }
}

void OptionsManager::MoveFocus(int columnStep, int rowStep)
{
    if (options.empty()) {
        return;
    }
    // The first arrow press just brings the ring to option 0, whatever its direction.
    if (focusedOption < 0) {
        SetFocus(0);
        return;
    }
    const int count = OptionCount();
    // Rounds up so a part-filled last row counts: 5 options in 2 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Adding `columns` keeps a step left of column 0 from going negative: with 2 columns, (0 - 1 +
    // 2) % 2 is 1. The row wraps the same way.
    const int column = (focusedOption % columns + columnStep % columns + columns) % columns;
    const int row = (focusedOption / columns + rowStep % rows + rows) % rows;
    const int target = row * columns + column;
    // The last row may be short: with 5 options in 2 columns, down from option 3 aims at 5, so the
    // focus lands on 4.
    SetFocus(target < count ? target : count - 1);
}

void OptionsManager::SetFocus(int index)
{
    focusedOption = index;
    for (Option* option : options) {
        // Matches on the stored index, so SetOptionIndex must have run before the focus moves.
        option->SetFocused(option->index == index);
    }
}

Option* OptionsManager::FocusedOption() const
{
    return focusedOption < 0 ? nullptr : options[static_cast<std::size_t>(focusedOption)];
}
