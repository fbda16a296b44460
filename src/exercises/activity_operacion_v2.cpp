/*
 * Poses an operation on two fractions as a multiple-choice question, with wrong options made by
 * shifting one part of the right answer. The base class calls SetMinAndMax once at the start and
 * SetNewActivityCase for each exercise, which picks a generator by kind. A generator draws its
 * numbers, shows them through ShowQuestion and then fills the buttons through SetOptions, which
 * also records the solution. The last numbers and the last prime are remembered between exercises,
 * so the order of the draws decides what each one avoids.
 */
#include "exercises/activity_operacion_v2.h"

#include "engine/log.h"
#include "engine/random.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_settings.h"
#include "exercises/activity_so.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_settings_so.h"
#include "exercises/game_status.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

void ActivityOperacionV2::Awake()
{
    ActivityGenericV2::Awake();
    // Needed before the game starts, because SetMinAndMax chooses the plus or minus symbol from
    // it.
    esSuma = engine::Random::Value() > 0.5f;
}

ActivityKind ActivityOperacionV2::Kind() const
{
    return activity_manager->Status().activity_selected->activity_type;
}

bool ActivityOperacionV2::IsSumaOrResta() const
{
    return Kind() == ActivityKind::SUMA_Y_RESTA ||
           Kind() == ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM;
}

void ActivityOperacionV2::StartGame()
{
    // Reset before the base call, which already draws the first exercise; resetting afterwards
    // would forget the prime just used.
    indexLastPrimo = 4;
    ActivityGenericV2::StartGame();
}

void ActivityOperacionV2::SetMinAndMax()
{
    const ActivitySettings& ranges = activity_manager->CurrentSettings();
    minNum = ranges.minNumV2;
    maxNum = ranges.maxNumV2;
    minDen = ranges.minDenV2;
    maxDen = ranges.maxDenV2;
    const GameSettingsSO& settings = activity_manager->GameSettings();
    if (IsSumaOrResta()) {
        signo->SetText(esSuma ? settings.sumaSign : settings.restaSign);
    }
    else if (Kind() == ActivityKind::MULTIPLICA) {
        signo->SetText(settings.multSign);
    }
    else if (Kind() == ActivityKind::DIVIDE) {
        signo->SetText(settings.divSign);
    }
}

void ActivityOperacionV2::SetNewActivityCase()
{
    if (IsSumaOrResta()) {
        // Each exercise keeps the operation on a coin; a switch starts its draws afresh.
        const bool suma = engine::Random::Value() > 0.5f;
        if (suma != esSuma) {
            // GetRandomNonRepeat avoids nothing while the last value equals the maximum, so this
            // is how the memory is emptied.
            lastNum = maxNum;
            lastDen = maxDen;
            esSuma = suma;
            // Called again for the symbol, which must follow the new esSuma.
            SetMinAndMax();
        }
    }
    switch (Kind()) {
    case ActivityKind::SUMA_Y_RESTA:
        esSuma ? SetNewActivitySuma() : SetNewActivityResta();
        break;
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        // Both different-denominator generators read this flag, so the coin has to be tossed
        // before either runs.
        denominadoresPrimos = engine::Random::Value() > 0.5f;
        esSuma ? SetNewActivitySumaDD() : SetNewActivityRestaDD();
        break;
    case ActivityKind::MULTIPLICA:
        SetNewActivityMult();
        break;
    case ActivityKind::DIVIDE:
        SetNewActivityDiv();
        break;
    default:
        engine::Log::Error(
            "**ERROR** La actividad no es un tipo de operacion Suma/Resta/Divide/Multiplica");
        break;
    }
}

Ejercicio ActivityOperacionV2::PosedExercise() const
{
    Ejercicio posed = ejercicio;
    posed.signoOperacion = signo->GetText();
    return posed;
}

int ActivityOperacionV2::GetPrimoNonRepeat()
{
    const int count = static_cast<int>(primosArray.size());
    int index = engine::Random::RangeInclusive(0, count - 1);
    if (index == indexLastPrimo) {
        // A step of 1 or 2 reaches another index as long as the array has more than two entries;
        // with four, index 3 plus 2 wraps round to 1.
        index = (index + engine::Random::RangeInclusive(1, 2)) % count;
    }
    indexLastPrimo = index;
    return primosArray[static_cast<std::size_t>(index)];
}

// Screen and ejercicio are written together so that the worked solution shows the same operands,
// in the same order, as the question.
void ActivityOperacionV2::ShowQuestion(Fraccion first, Fraccion second)
{
    frac1->SetFraction(first[0], first[1]);
    frac2->SetFraction(second[0], second[1]);
    ejercicio.fraccionPropuesta1 = first;
    ejercicio.fraccionPropuesta2 = second;
}

int ActivityOperacionV2::DrawSignedStep(int rightNumerator) const
{
    int step = engine::Random::RangeInclusive(1, 3);
    if (engine::Random::Value() > 0.5f) {
        step = -step;
    }
    // A right numerator at the bottom of the range has no room below, so the step is turned
    // upwards: with minNum 1 and a right numerator of 1, a step of -2 becomes 2 and the option
    // shows 3. The step is never 0, so the option differs from the right answer.
    if (rightNumerator <= minNum && step < 0) {
        step = -step;
    }
    return step;
}

int ActivityOperacionV2::StepWithinMax(int value, int step) const
{
    // Expects a positive step and goes up only if the sum stays within maxNum. With maxNum 10,
    // value 8 and step 2 give 10, but value 9 and step 2 give 7.
    return value < maxNum && value + step <= maxNum ? value + step : value - step;
}

// SetOptions calls the second function once per wrong place, so each wrong option gets its own
// step. OrNearby then swaps a candidate that cannot join the options for one that can.
void ActivityOperacionV2::SetOptionsAroundNumerator(Fraccion right)
{
    SetOptions([right] { return right; },
               [this, right] {
                   const int step = DrawSignedStep(right[0]);
                   return OrNearby({right[0] + step, right[1]});
               });
}

void ActivityOperacionV2::SetNewActivitySuma()
{
    const int a = GetRandomNonRepeat(false, true);
    const int d = GetRandomNonRepeat(true, true);
    const int c = GetRandomNonRepeat(false, true);
    ShowQuestion({a, d}, {c, d});
    SetOptionsAroundNumerator({a + c, d});
}

void ActivityOperacionV2::SetNewActivityResta()
{
    const int a = GetRandomNonRepeat(false, true);
    const int d = GetRandomNonRepeat(true, true);
    // Drawn while a is still the last numerator, so it avoids a and the difference is not zero as
    // long as dontRepeatNum is set. It is not saved, which leaves a as the value the next exercise
    // avoids.
    const int c = GetRandomNonRepeat(false, false);
    if (a == c) {
        engine::Log::Info("Esto no deberia pasar");
    }
    // Ordering the numerators keeps the result from going negative: draws of 3 and 7 are posed as
    // 7 - 3.
    const int larger = std::max(a, c);
    const int smaller = std::min(a, c);
    ShowQuestion({larger, d}, {smaller, d});
    const Fraccion right{larger - smaller, d};
    SetOptions([right] { return right; },
               [this, right] {
                   const int step = engine::Random::RangeInclusive(1, 3);
                   return OrNearby({StepWithinMax(right[0], step), right[1]});
               });
}

void ActivityOperacionV2::SetNewActivitySumaDD()
{
    const int a = GetRandomNonRepeat(false, true);
    const int c = GetRandomNonRepeat(false, false);
    Fraccion first{};
    Fraccion second{};
    Fraccion right{};
    if (denominadoresPrimos) {
        engine::Log::Info("Primos");
        const int p = GetPrimoNonRepeat();
        const int q = GetPrimoNonRepeat();
        first = {a, p};
        second = {c, q};
        // The usual cross products: 1/2 + 2/3 gives (1 * 3 + 2 * 2) / 6 = 7/6.
        right = {a * q + c * p, p * q};
    }
    else {
        engine::Log::Info("Multiplos");
        const int m = engine::Random::RangeInclusive(2, maxMultiplier);
        const int p = GetPrimoNonRepeat();
        const int multiple = p * m;
        if (engine::Random::Value() > 0.5f) {
            first = {a, multiple};
            second = {c, p};
            // Only the fraction over p is scaled by m. With p = 3 and m = 2, 1/6 + 2/3 gives (1 +
            // 2 * 2) / 6 = 5/6.
            right = {a + c * m, multiple};
        }
        else {
            first = {a, p};
            second = {c, multiple};
            right = {a * m + c, multiple};
        }
    }
    ShowQuestion(first, second);
    SetOptions([right] { return right; },
               [this, right] {
                   const int step = engine::Random::RangeInclusive(1, 3);
                   Fraccion option = right;
                   // A single part changes per option, so a wrong answer shares its numerator or
                   // its denominator with the right one, unless OrNearby has to replace it.
                   int32_t& part = option[engine::Random::Value() > 0.5f ? 0 : 1];
                   part = StepWithinMax(part, step);
                   return OrNearby(option);
               });
}

void ActivityOperacionV2::SetNewActivityRestaDD()
{
    int x = GetRandomNonRepeat(false, true);
    int y = GetRandomNonRepeat(false, false);
    int p = 0;
    int q = 0;
    if (denominadoresPrimos) {
        engine::Log::Info("Primos Resta");
        p = GetPrimoNonRepeat();
        q = GetPrimoNonRepeat();
    }
    else {
        engine::Log::Info("Multiplos Resta");
        const int m = engine::Random::RangeInclusive(2, maxMultiplier);
        p = GetPrimoNonRepeat();
        q = p * m;
    }
    const int common = denominadoresPrimos ? p * q : q;
    Fraccion first{x, p};
    Fraccion second{y, q};
    // Different numerators can still give equal fractions, and the result would be 0. Lowering y
    // or raising x both leave the first fraction larger, so no swap is needed: 2/3 and 4/6 with e
    // = 1 become 2/3 - 3/6 = 1/6.
    if (ActivityFillFractions::SameValue(x, p, y, q)) {
        engine::Log::Info("Igual  resultado!!!");
        const int e = engine::Random::RangeInclusive(1, 2);
        if (y - e > x) {
            y -= e;
        }
        else {
            x += e;
        }
        first = {x, p};
        second = {y, q};
    }
    else if (static_cast<std::int64_t>(x) * q < static_cast<std::int64_t>(y) * p) {
        engine::Log::Info("swapped resta");
        std::swap(first, second);
    }
    ShowQuestion(first, second);
    // Reads the denominators from the fractions rather than from p and q, since a swap may have
    // exchanged them: 2/3 - 1/2 gives (2 * 2 - 1 * 3) / 6 = 1/6.
    const Fraccion right{first[0] * (common / first[1]) - second[0] * (common / second[1]), common};
    SetOptions([right] { return right; },
               [this, right] {
                   int step = engine::Random::RangeInclusive(1, 3);
                   Fraccion option = right;
                   const bool numerator = engine::Random::Value() > 0.5f;
                   const int32_t floor = numerator ? minNum : minDen;
                   int32_t& part = option[numerator ? 0 : 1];
                   // Going down is allowed only if the part stays above its floor; otherwise the
                   // step goes up. With a floor of 1, a part of 3 and a step of 3 give 6.
                   if (part - step > floor && engine::Random::Value() > 0.5f) {
                       step = -step;
                   }
                   part += step;
                   return OrNearby(option);
               });
}

void ActivityOperacionV2::SetNewActivityMult()
{
    const int a = GetRandomNonRepeat(false, true);
    const int d = GetRandomNonRepeat(true, true);
    const int c = GetRandomNonRepeat(false, true);
    ShowQuestion({a, d}, {c, d});
    // Both operands share d, so the answer's denominator is its square, left unreduced: 2/5 by 3/5
    // gives 6/25.
    SetOptionsAroundNumerator({a * c, d * d});
}

void ActivityOperacionV2::SetNewActivityDiv()
{
    const int a = GetRandomNonRepeat(false, true);
    const int d = GetRandomNonRepeat(true, true);
    const int c = GetRandomNonRepeat(false, true);
    ShowQuestion({a, d}, {c, d});
    // The shared d is not cancelled: 2/5 divided by 3/5 is offered as 10/15, and the wrong options
    // keep that 15 while their numerators move around 10.
    SetOptionsAroundNumerator({a * d, d * c});
}
