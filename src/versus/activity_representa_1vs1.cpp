/*
 * Draws a fraction for the match's series and shows it as a filled bar in a player's half. Making
 * an exercise needs no component, because the ranges are static and shared by both players.
 */
#include "versus/activity_representa_1vs1.h"

#include "engine/log.h"
#include "engine/random.h"
#include "exercises/bar_divisions_manager.h"
#include "exercises/game_settings_so.h"
#include "versus/match_controller.h"

void ActivityRepresenta1vs1::SetMinAndMax()
{
    const ActivitySettings& ranges =
        MatchController::Instance()->GameSettings().representActivitySettings;
    minNum = ranges.minNum;
    maxNum = ranges.maxNum;
    minDen = ranges.minDen;
    maxDen = ranges.maxDen;
}

Ejercicio ActivityRepresenta1vs1::GetEjercicioRepresenta()
{
    // minNum alone stands for all the ranges, since SetMinAndMax writes them together.
    if (minNum == -1) {
        SetMinAndMax();
    }
    const int den = engine::Random::Range(minDen, maxDen);
    // The upper end is the denominator just drawn, itself included: with minNum 1 and den 4, num
    // is 1 to 4.
    const int num = engine::Random::RangeInclusive(minNum, den);
    Ejercicio exercise;
    exercise.fraccionPropuesta1 = {num, den};
    exercise.solution = Solution(num, den);
    return exercise;
}

void ActivityRepresenta1vs1::Correct()
{
    engine::Log::Info("Fraccion correcta!");
    ActivityGeneric1vs1::Correct();
}

void ActivityRepresenta1vs1::SetEjercicio(const Ejercicio& e)
{
    ActivityGeneric1vs1::SetEjercicio(e);
    bar->SetFraction(e.fraccionPropuesta1[0], e.fraccionPropuesta1[1]);
}
