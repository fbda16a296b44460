/*
 * Judges fractions typed into two boxes. Digit keys go through AddNumber to the selected box, and
 * the check key compares both boxes with numResult and denResult, then hands over to Acierto or
 * Fallo, whose routines come back through Correct or Incorrect. A wrong answer leaves no box
 * selected, so digits only restart the pulse until a box is selected again.
 */
#include "exercises/activity_fill_fractions.h"

#include "engine/log.h"
#include "exercises/activity_controller.h"
#include "exercises/number_selection.h"

#include <cstdint>

void ActivityFillFractions::StartGame()
{
    ActivityGeneric::StartGame();
    numeradorUser->Select();
}

void ActivityFillFractions::KeyInputSkip()
{
    ActivityGeneric::KeyInputSkip();
    // Also without a skip left, so the key always gives the player clean boxes.
    ActivityFillFractions::SetNewActivity();
}

void ActivityFillFractions::CheckCorrect()
{
    // An empty box ends the check without Acierto or Fallo, so score, combo and counters stay as
    // they are. The warning is left out once endOfActivity is set, because the countdown itself
    // runs this check as time ends.
    if (!FraccionUserRellena()) {
        if (!endOfActivity) {
            engine::Log::Warning("ATENCION: La fraccion no esta rellena!");
        }
        return;
    }
    const int typedNum = numeradorUser->value;
    const int typedDen = denominadorUser->value;
    if (SameValue(typedNum, typedDen, numResult, denResult)) {
        Acierto();
        return;
    }
    // Flags only the parts that differ: 3/5 typed for 3/4 gives Fallo(false, true). At least one
    // flag is true, since two equal parts would have passed SameValue.
    Fallo(typedNum != numResult, typedDen != denResult);
}

void ActivityFillFractions::SetNewActivity()
{
    numeradorUser->Clean();
    denominadorUser->Clean();
    numeradorUser->Select();
}

void ActivityFillFractions::Correct()
{
    activity_manager->DeselectAllEditableNumbers();
    // Virtual, so a derived kind draws its next exercise here before the boxes are emptied.
    SetNewActivity();
}

void ActivityFillFractions::Incorrect(std::optional<bool> num, std::optional<bool> denom)
{
    activity_manager->DeselectAllEditableNumbers();
    if (!num.has_value() || !denom.has_value()) {
        return;
    }
    if (*num) {
        numeradorUser->MarkAsWrong();
    }
    if (*denom) {
        denominadorUser->MarkAsWrong();
    }
}

Solution ActivityFillFractions::GivenAnswer() const
{
    return Solution(numeradorUser->value, denominadorUser->value);
}

engine::Routine ActivityFillFractions::C_FalloAnim(std::optional<bool> num,
                                                   std::optional<bool> denom)
{
    co_await ActivityGeneric::C_FalloAnim(num, denom);
    if (!endOfActivity) {
        PulseWrongBoxes();
    }
}

void ActivityFillFractions::AddNumber(int number)
{
    if (NumberSelection* box = activity_manager->SelectedNumber()) {
        box->AddNumber(number);
    }
    else {
        PulseWrongBoxes();
    }
}

void ActivityFillFractions::PulseWrongBoxes()
{
    const bool anyMarked = numeradorUser->markedAsWrong || denominadorUser->markedAsWrong;
    for (NumberSelection* box : {numeradorUser, denominadorUser}) {
        if (box->markedAsWrong || !anyMarked) {
            box->StartPulse();
        }
    }
}

void ActivityFillFractions::CleanSelectedNumber()
{
    if (NumberSelection* box = activity_manager->SelectedNumber()) {
        box->RemoveNumber();
    }
}

// Exact, by cross-multiplication: two fractions of three-digit parts can differ by less than any
// tolerance a float comparison could afford (359/673 against 8/15 differs by under 1/10000).
bool ActivityFillFractions::SameValue(int num1, int den1, int num2, int den2)
{
    // Widened before multiplying, so the product of two ints cannot overflow. 2/4 against 1/2
    // gives 2 * 2 == 1 * 4. A typed 0/0 would equal anything, so empty boxes must be ruled out
    // before this call.
    return static_cast<std::int64_t>(num1) * den2 == static_cast<std::int64_t>(num2) * den1;
}

bool ActivityFillFractions::FraccionUserRellena() const
{
    return numeradorUser->value != 0 && denominadorUser->value != 0;
}
