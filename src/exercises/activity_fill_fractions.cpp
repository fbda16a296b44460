#include "exercises/activity_fill_fractions.h"

#include "engine/log.h"
#include "exercises/activity_controller.h"
#include "exercises/number_selection.h"

#include <cmath>

namespace {

constexpr float kSameValueTolerance = 0.0001f;

} // namespace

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
    if (!FraccionUserRellena()) {
        if (!endOfActivity) {
            engine::Log::Warning("ATENCION: La fraccion no esta rellena!");
        }
        return;
    }
    const int typedNum = numeradorUser->value;
    const int typedDen = denominadorUser->value;
    const float typed = static_cast<float>(typedNum) / static_cast<float>(typedDen);
    const float expected = static_cast<float>(numResult) / static_cast<float>(denResult);
    if (std::fabs(typed - expected) <= kSameValueTolerance) {
        Acierto();
        return;
    }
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

void ActivityFillFractions::AddNumber(int number)
{
    if (NumberSelection* box = activity_manager->SelectedNumber()) {
        box->AddNumber(number);
    }
}

void ActivityFillFractions::CleanSelectedNumber()
{
    if (NumberSelection* box = activity_manager->SelectedNumber()) {
        box->RemoveNumber();
    }
}

bool ActivityFillFractions::FraccionUserRellena() const
{
    return numeradorUser->value != 0 && denominadorUser->value != 0;
}
