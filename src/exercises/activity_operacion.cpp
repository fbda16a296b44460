/*
 * Each new exercise draws two fractions from the current ranges, works out their result without
 * reducing it, and only then lets the base class carry on with the round. The draw writes the
 * operands into frac1 and frac2, the Calcular methods read them back from there, and
 * RecordEjercicio copies operands and result into ejercicio. The flags esSuma, differentDenom and
 * denominadoresPrimos link the two halves: the calculation picks its formula from them, so it must
 * run after the draw of the same exercise and before the next one.
 */
#include "exercises/activity_operacion.h"

#include "engine/log.h"
#include "engine/random.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_settings.h"
#include "exercises/activity_so.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_settings_so.h"
#include "exercises/game_status.h"

#include <algorithm>
#include <cstddef>
#include <string>

void ActivityOperacion::Awake()
{
    ActivityFillFractions::Awake();
    // No index equals -1, so the first prime drawn is kept as it comes. The field is static, so
    // the reset reaches every instance.
    indexLastPrimo = -1;
    esSuma = true;
    SetOperationSymbol();
}

ActivityKind ActivityOperacion::Kind() const
{
    return activity_manager->Status().activity_selected->activity_type;
}

void ActivityOperacion::SetOperationSymbol()
{
    const GameSettingsSO& settings = activity_manager->GameSettings();
    switch (Kind()) {
    case ActivityKind::MULTIPLICA:
        signo->SetText(settings.multSign);
        break;
    case ActivityKind::DIVIDE:
        signo->SetText(settings.divSign);
        break;
    default:
        signo->SetText(settings.sumaSign);
        break;
    }
}

void ActivityOperacion::StartGame()
{
    // SetFraccionSuma and Combine both branch on this copy, so it has to be in place before the
    // SetNewActivity call that ends this method.
    differentDenom = activity_manager->Status().suma_y_resta_DD;
    ActivityFillFractions::StartGame();
    numResult = 0;
    denResult = 0;
    minNum = 0;
    maxNum = 0;
    minDen = 0;
    maxDen = 0;
    SetNewActivity();
}

void ActivityOperacion::SetNewActivity()
{
    SetAndCalculateFraction();
    ActivityFillFractions::SetNewActivity();
}

void ActivityOperacion::Incorrect(std::optional<bool> num, std::optional<bool> denom)
{
    ActivityFillFractions::Incorrect(num, denom);
    engine::Log::Info("Respuesta incorrecta");
}

// RecordEjercicio stores no symbol, so it is read from the label at the moment of the call. Once
// the next exercise has been posed, the label belongs to that one.
Ejercicio ActivityOperacion::PosedExercise() const
{
    Ejercicio posed = ejercicio;
    posed.signoOperacion = signo->GetText();
    return posed;
}

void ActivityOperacion::SetAndCalculateFraction()
{
    frac1->Clear();
    frac2->Clear();
    const ActivitySettings& ranges = activity_manager->CurrentSettings();
    minNum = ranges.minNum;
    maxNum = ranges.maxNum;
    minDen = ranges.minDen;
    maxDen = ranges.maxDen;
    const GameSettingsSO& settings = activity_manager->GameSettings();
    switch (Kind()) {
    case ActivityKind::SUMA_Y_RESTA:
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        SetSumaOrResta();
        break;
    case ActivityKind::MULTIPLICA:
        signo->SetText(settings.multSign);
        SetFraccionMultiplicacion();
        CalcularMultiplicacion();
        break;
    case ActivityKind::DIVIDE:
        signo->SetText(settings.divSign);
        SetFraccionMultiplicacion();
        CalcularDivision();
        break;
    default:
        engine::Log::Error(
            "**ERROR** La actividad no es un tipo de operacion Suma/Resta/Divide/Multiplica");
        break;
    }
    RecordEjercicio();
}

void ActivityOperacion::SetSumaOrResta()
{
    esSuma = engine::Random::Value() >= 0.5f;
    if (esSuma) {
        SetFraccionSuma();
    }
    else {
        SetFraccionResta();
    }
    // Asked again: a subtraction that cannot be found falls back to an addition.
    const GameSettingsSO& settings = activity_manager->GameSettings();
    if (esSuma) {
        signo->SetText(settings.sumaSign);
        CalcularSuma();
    }
    else {
        signo->SetText(settings.restaSign);
        CalcularResta();
    }
}

// Has to come after the calculation, since numResult and denResult would otherwise still hold the
// previous exercise's values.
void ActivityOperacion::RecordEjercicio()
{
    ejercicio.fraccionPropuesta1 = {frac1->numValue, frac1->denValue};
    ejercicio.fraccionPropuesta2 = {frac2->numValue, frac2->denValue};
    ejercicio.solution = Solution(numResult, denResult);
}

void ActivityOperacion::SetFraccionSuma()
{
    const int a = engine::Random::RangeInclusive(minNum, maxNum);
    const int c = engine::Random::RangeInclusive(minNum, maxNum);
    const int k = engine::Random::RangeInclusive(minDen, maxDen);
    int b = k;
    int d = k;
    if (differentDenom) {
        // Kept in a field because Combine needs to know later how the pair was built. Prime
        // denominators come from primosArray and ignore the minDen to maxDen range; k is then
        // dropped.
        denominadoresPrimos = engine::Random::Value() >= 0.5f;
        if (denominadoresPrimos) {
            b = GetNumeroPrimo();
            d = GetNumeroPrimo();
        }
        else {
            const float side = engine::Random::Value();
            const int factor = engine::Random::RangeInclusive(2, maxMultiplier);
            // One side keeps k and the other gets its multiple: k = 4 and factor 3 give
            // denominators 4 and 12, in either order.
            if (side > 0.5f) {
                b = k * factor;
            }
            else {
                d = k * factor;
            }
        }
    }
    frac1->SetFraction(a, b);
    frac2->SetFraction(c, d);
}

void ActivityOperacion::SetFraccionResta()
{
    for (int draw = 0; draw < kMaxRestaDraws; ++draw) {
        // Each attempt redraws everything, denominadoresPrimos included, so the flag matches the
        // pair that is finally kept. The limit matters because some ranges can never succeed: with
        // equal denominators and maxNum below minDen, every whole part is 0.
        SetFraccionSuma();
        if (isFirstFracHigher()) {
            return;
        }
    }
    // The tuning loader rejects such ranges; should one slip through, the child still gets an
    // answerable exercise instead of a frozen screen.
    engine::Log::Error("No se ha encontrado una resta valida en " + std::to_string(kMaxRestaDraws) +
                       " intentos: se plantea una suma");
    esSuma = true;
}

int ActivityOperacion::GetNumeroPrimo()
{
    const int count = static_cast<int>(primosArray.size());
    int index = engine::Random::RangeInclusive(0, count - 1);
    if (index == indexLastPrimo) {
        // Moving on 1 or 2 places among four primes cannot land on the same index again. From
        // index 3, a step of 2 gives 5 % 4 = 1, so 3 follows 7.
        index = (index + engine::Random::RangeInclusive(1, 2)) % count;
    }
    indexLastPrimo = index;
    return primosArray[static_cast<std::size_t>(index)];
}

bool ActivityOperacion::isFirstFracHigher() const
{
    if (frac1->denValue == 0 || frac2->denValue == 0) {
        return false;
    }
    // Integer division is what yields the whole parts: 7/2 against 5/3 compares 3 with 1 and
    // passes, while 3/4 against 1/4 compares 0 with 0 and is refused. With non-negative
    // numerators, a pair that passes has a difference above zero.
    return frac1->numValue / frac1->denValue > frac2->numValue / frac2->denValue;
}

void ActivityOperacion::SetFraccionMultiplicacion()
{
    const int a = engine::Random::RangeInclusive(minNum, maxNum);
    const int c = engine::Random::RangeInclusive(minNum, maxNum);
    const int b = engine::Random::RangeInclusive(minDen, maxDen);
    const int d = engine::Random::RangeInclusive(minDen, maxDen);
    frac1->SetFraction(a, b);
    frac2->SetFraction(c, d);
}

void ActivityOperacion::CalcularSuma()
{
    Combine(1);
}

void ActivityOperacion::CalcularResta()
{
    Combine(-1);
}

void ActivityOperacion::Combine(int sign)
{
    const int a = frac1->numValue;
    const int b = frac1->denValue;
    const int c = frac2->numValue;
    const int d = frac2->denValue;
    if (!differentDenom) {
        numResult = a + sign * c;
        denResult = b;
    }
    else if (denominadoresPrimos) {
        // The primes of a pair differ, so their product is the least common denominator: 1/2 + 1/3
        // gives (1 * 3 + 1 * 2) / 6 = 5/6.
        numResult = a * d + sign * c * b;
        denResult = b * d;
    }
    else {
        // One denominator divides the other here, so the larger is common to both and the integer
        // divisions are exact: 1/3 + 1/6 gives (1 * 2 + 1 * 1) / 6 = 3/6. Neither denominator may
        // be zero.
        const int common = std::max(b, d);
        numResult = a * (common / b) + sign * c * (common / d);
        denResult = common;
    }
}

void ActivityOperacion::CalcularMultiplicacion()
{
    numResult = frac1->numValue * frac2->numValue;
    denResult = frac1->denValue * frac2->denValue;
}

void ActivityOperacion::CalcularDivision()
{
    // Dividing multiplies by the inverted second fraction: 1/2 by 3/4 becomes (1 * 4) / (2 * 3) =
    // 4/6, left unreduced.
    numResult = frac1->numValue * frac2->denValue;
    denResult = frac1->denValue * frac2->numValue;
}
