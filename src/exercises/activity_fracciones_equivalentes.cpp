/*
 * Draws a fraction, shows it and accepts other fractions of the same value. SetNewFraction copies
 * the draw into numResult and denResult, which the inherited check then compares with the boxes.
 * CheckCorrect steps in ahead of that check for one case only, the shown fraction typed back.
 */
#include "exercises/activity_fracciones_equivalentes.h"

#include "engine/log.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_settings.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/number_selection.h"

void ActivityFraccionesEquivalentes::StartGame()
{
    ActivityFillFractions::StartGame();
    const ActivitySettings& ranges = activity_manager->CurrentSettings();
    fraction->minNum = ranges.minNum;
    fraction->maxNum = ranges.maxNum;
    fraction->minDen = ranges.minDen;
    fraction->maxDen = ranges.maxDen;
    // The ranges have to be in the fraction before this first draw; the base StartGame starts the
    // clock and selects a box but draws no exercise.
    SetNewActivity();
}

void ActivityFraccionesEquivalentes::SetNewActivity()
{
    SetNewFraction();
    ActivityFillFractions::SetNewActivity();
}

void ActivityFraccionesEquivalentes::SetNewFraction()
{
    fraction->GenerateRandomFraction();
    numResult = fraction->numValue;
    denResult = fraction->denValue;
    ejercicio.solution = Solution(numResult, denResult);
}

Ejercicio ActivityFraccionesEquivalentes::PosedExercise() const
{
    // Works on a copy, so the running exercise keeps its own solution. A shown 2/3 is reported
    // with 4/6 as its answer.
    Ejercicio posed = ejercicio;
    posed.fraccionPropuesta1 = {numResult, denResult};
    posed.solution = Solution(2 * numResult, 2 * denResult);
    return posed;
}

bool ActivityFraccionesEquivalentes::AreTheSame() const
{
    return numeradorUser->value == numResult && denominadorUser->value == denResult;
}

void ActivityFraccionesEquivalentes::CheckCorrect()
{
    // Copying the shown fraction is the one answer of equal value that does not count; every
    // other case is the general check against the shown numbers.
    if (FraccionUserRellena() && AreTheSame()) {
        // With 2/3 shown, a typed 2/3 would pass the cross-multiplication, so it is failed here
        // with both boxes flagged; 4/6 goes on to the general check and is right.
        Fallo(true, true);
        return;
    }
    ActivityFillFractions::CheckCorrect();
}

void ActivityFraccionesEquivalentes::Incorrect(std::optional<bool> num, std::optional<bool> denom)
{
    ActivityFillFractions::Incorrect(num, denom);
    engine::Log::Info("Respuesta incorrecta");
}
