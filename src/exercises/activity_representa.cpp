/*
 * Draws a numerator and a denominator, fills the bar with them and keeps both as the expected
 * answer. StartGame loads the ranges before the first draw; later exercises come in through
 * SetNewActivity, and each draw is steered by the pair the previous one left in lastDenom and
 * lastNum.
 */
#include "exercises/activity_representa.h"

#include "exercises/activity_controller.h"
#include "exercises/activity_settings.h"
#include "exercises/bar_divisions_manager.h"
#include "exercises/game_settings_so.h"

#include <algorithm>

const ActivitySettings& ActivityRepresenta::Settings() const
{
    return activity_manager->GameSettings().representActivitySettings;
}

void ActivityRepresenta::StartGame()
{
    ActivityFillFractions::StartGame();
    lastDenom = Settings().maxDen;
    lastNum = Settings().maxDen;
    SetMinAndMax();
    SetNewActivity();
}

void ActivityRepresenta::SetNewActivity()
{
    SetNewFraction();
    ActivityFillFractions::SetNewActivity();
}

Ejercicio ActivityRepresenta::PosedExercise() const
{
    Ejercicio posed = ejercicio;
    posed.fraccionPropuesta1 = {numResult, denResult};
    posed.solution = Solution(numResult, denResult);
    return posed;
}

void ActivityRepresenta::SetMinAndMax()
{
    const ActivitySettings& ranges = Settings();
    minNum = ranges.minNum;
    maxNum = ranges.maxNum;
    minDen = ranges.minDen;
    maxDen = ranges.maxDen;
}

void ActivityRepresenta::SetNewFraction()
{
    int den = DrawDenominator();
    int num = DrawNumerator(den);
    // A full bar is a dull exercise, but a tuning that keeps giving one must not hang the game.
    for (int redraw = 0; num == den && redraw < kMaxFullBarRedraws; ++redraw) {
        den = DrawDenominator();
        num = DrawNumerator(den);
    }
    // Stored only after the redraws, so a rejected full bar never replaces the previous exercise
    // as the value to steer away from.
    lastDenom = den;
    lastNum = num;
    numResult = num;
    denResult = den;
    fractionBar->SetFraction(num, den);
}

int ActivityRepresenta::DrawDenominator() const
{
    return GetRandomNonRepeat(minDen, {lastDenom}, maxDen);
}

// The numerator's upper end is the denominator itself, so maxNum plays no part.
int ActivityRepresenta::DrawNumerator(int den) const
{
    // The value to avoid is capped at den to stay in range: after a 7, a bar of 4 makes 4 less
    // likely, which is the full bar.
    return GetRandomNonRepeat(minNum, {std::min(den, lastNum)}, den);
}
