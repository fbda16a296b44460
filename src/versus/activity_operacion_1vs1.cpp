/*
 * Draws exercises with two fractions and an operation sign, and shows them in a player's half.
 * GetEjercicioOperacion picks the settings, SetMinAndMax copies their limits, and one generator
 * per operation draws the numbers and hands them to Make. The choices, limits and last prime index
 * are static, so they are shared by both players' components and overwritten by each new exercise.
 * Solutions are left unreduced, which is enough because answers are judged by value.
 */
#include "versus/activity_operacion_1vs1.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/text_label.h"
#include "exercises/activity_generic.h"
#include "exercises/activity_kind_names.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_settings_so.h"
#include "versus/match_controller.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using engine::Random;

namespace {

struct Fraction {
    int num;
    int den;
};

const GameSettingsSO& Settings()
{
    // A match controller must already be registered when an exercise is drawn, since its settings
    // are read through this call.
    return MatchController::Instance()->GameSettings();
}

Ejercicio Make(Fraction first, Fraction second, Fraction solution, const std::string& sign)
{
    Ejercicio exercise;
    exercise.fraccionPropuesta1 = {first.num, first.den};
    exercise.fraccionPropuesta2 = {second.num, second.den};
    exercise.solution = Solution(solution.num, solution.den);
    exercise.signoOperacion = sign;
    return exercise;
}

// The larger fraction first, and their difference over `common`, a multiple of both
// denominators.
Ejercicio Difference(Fraction a, Fraction b, int common)
{
    // The division is exact because common is a multiple of both denominators, so the comparison
    // stays in whole numbers. For 1/2 and 2/3 over 6 the scaled values are 3 and 4: 2/3 goes first
    // and the solution is 1/6.
    const int scaledA = a.num * (common / a.den);
    const int scaledB = b.num * (common / b.den);
    const bool aFirst = scaledA >= scaledB;
    return Make(aFirst ? a : b, aFirst ? b : a, {std::abs(scaledA - scaledB), common},
                Settings().restaSign);
}

} // namespace

std::optional<Ejercicio> ActivityOperacion1vs1::GetEjercicioOperacion(ActivityKind act,
                                                                      bool distDenom_)
{
    distDenom = distDenom_;
    esSuma = Random::Value() > 0.5f;
    const GameSettingsSO& settings = Settings();
    switch (act) {
    case ActivityKind::SUMA_Y_RESTA:
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        engine::Log::Info(esSuma ? "esta sumando" : "esta restando");
        act_settings = distDenom ? settings.addSubstractDiffDenoActivitySettings
                                 : settings.addSubstractActivitySettings;
        // Must follow the choice of act_settings and precede the generators, which read only the
        // copied limits.
        SetMinAndMax();
        if (esSuma) {
            return distDenom ? GetEjercicioSumaDD() : GetEjercicioSuma();
        }
        return distDenom ? GetEjercicioRestaDD() : GetEjercicioResta();
    case ActivityKind::MULTIPLICA:
        act_settings = settings.multiplyActivitySettings;
        SetMinAndMax();
        return GetEjercicioMultiplicacion();
    case ActivityKind::DIVIDE:
        act_settings = settings.divideActivitySettings;
        SetMinAndMax();
        return GetEjercicioDivision();
    default:
        engine::Log::Warning(std::string("No hay ninguna operacion especificada con el nombre") +
                             ActivityKindName(act));
        return std::nullopt;
    }
}

void ActivityOperacion1vs1::SetMinAndMax()
{
    // Without settings the limits keep their previous values.
    if (!act_settings) {
        engine::Log::Warning("act_settings es null y no puedes sacar maximos y minimos");
        return;
    }
    minNum = act_settings->minNum;
    maxNum = act_settings->maxNum;
    minDen = act_settings->minDen;
    maxDen = act_settings->maxDen;
}

int ActivityOperacion1vs1::GetRandomNonRepeat(int min, const std::vector<int>& nonRepeat, int max)
{
    // The upper limit is excluded, matching the Random::Range draws that these values are combined
    // with.
    return ActivityGeneric::GetRandomNonRepeat(min, nonRepeat, max,
                                               ActivityGeneric::GapEnd::Excluded);
}

int ActivityOperacion1vs1::GetNumeroPrimoNonRepeat()
{
    int index = Random::Range(0, 4);
    if (index == indexLastPrimo) {
        // Moves on by 1 or 2 places around the four entries, so the same index cannot come twice
        // in a row: after index 3, drawing 3 again with a step of 2 gives 5 % 4 = 1.
        index = (index + Random::Range(1, 3)) % 4;
    }
    indexLastPrimo = index;
    return primosArray[static_cast<std::size_t>(index)];
}

Ejercicio ActivityOperacion1vs1::GetEjercicioSuma()
{
    const int a = Random::Range(minNum, maxNum);
    const int b = Random::Range(minDen, maxDen);
    // The two numerators are drawn apart. With 1 and 3 over 4 the solution is stored as 4/4, not
    // as 1.
    const int c = GetRandomNonRepeat(minNum, {a}, maxNum);
    return Make({a, b}, {c, b}, {a + c, b}, Settings().sumaSign);
}

Ejercicio ActivityOperacion1vs1::GetEjercicioResta()
{
    const int a = Random::Range(minNum, maxNum);
    const int b = Random::Range(minDen, maxDen);
    // Drawn apart from a so that the difference is not 0, an answer that would count as an empty
    // box. With a = 2, c = 5 and b = 7 the exercise is 5/7 minus 2/7, solution 3/7.
    const int c = GetRandomNonRepeat(minNum, {a}, maxNum);
    const int larger = std::max(a, c);
    const int smaller = std::min(a, c);
    return Make({larger, b}, {smaller, b}, {larger - smaller, b}, Settings().restaSign);
}

Ejercicio ActivityOperacion1vs1::GetEjercicioMultiplicacion()
{
    const int a = Random::Range(minNum, maxNum);
    const int b = Random::Range(minDen, maxDen);
    const int c = GetRandomNonRepeat(minNum, {a}, maxNum);
    const int d = GetRandomNonRepeat(minDen, {b}, maxDen);
    return Make({a, b}, {c, d}, {a * c, b * d}, Settings().multSign);
}

Ejercicio ActivityOperacion1vs1::GetEjercicioDivision()
{
    const int a = Random::Range(minNum, maxNum);
    const int b = Random::Range(minDen, maxDen);
    const int c = GetRandomNonRepeat(minNum, {a}, maxNum);
    const int d = GetRandomNonRepeat(minDen, {b}, maxDen);
    // Dividing multiplies crosswise: 2/3 by 4/5 gives 10/12. c ends up in the denominator, so the
    // settings need a minNum of at least 1.
    return Make({a, b}, {c, d}, {a * d, b * c}, Settings().divSign);
}

Ejercicio ActivityOperacion1vs1::GetEjercicioSumaDD()
{
    const int x = Random::Range(minNum, maxNum);
    const int y = Random::Range(minNum, maxNum);
    denominadoresPrimos = Random::Value() > 0.5f;
    const std::string& sign = Settings().sumaSign;
    if (denominadoresPrimos) {
        engine::Log::Info("denominador primos");
        const int p = GetNumeroPrimoNonRepeat();
        // Two calls in a row use different indexes, which is what keeps the two denominators
        // apart.
        const int q = GetNumeroPrimoNonRepeat();
        // For 1/3 and 2/5 this is (1 * 5 + 2 * 3) / 15 = 11/15.
        return Make({x, p}, {y, q}, {x * q + y * p, p * q}, sign);
    }
    engine::Log::Info("denominador multiplo");
    const float r = Random::Value();
    const int p = GetNumeroPrimoNonRepeat();
    // Starts at 2, since a factor of 1 would make both denominators equal.
    const int m = Random::Range(2, maxMultiplier);
    if (r > 0.5f) {
        // The fraction over p is scaled by m to reach the common denominator: 1/6 + 2/3, with p =
        // 3 and m = 2, gives (1 + 2 * 2) / 6 = 5/6.
        return Make({x, p * m}, {y, p}, {x + m * y, p * m}, sign);
    }
    return Make({x, p}, {y, p * m}, {m * x + y, p * m}, sign);
}

// The draws of the addition, then the larger fraction is shown first. Two fractions of equal value
// would leave nothing to find (and a 0 no box takes), so the first one then grows: its numerator
// is drawn again above the old one for two primes; for a prime and its multiple it takes the
// next multiple of itself, within maxNum, and the second numerator is drawn again from those that
// keep the first fraction the larger.
Ejercicio ActivityOperacion1vs1::GetEjercicioRestaDD()
{
    int x = Random::Range(minNum, maxNum);
    int y = Random::Range(minNum, maxNum);
    denominadoresPrimos = Random::Value() > 0.5f;
    if (denominadoresPrimos) {
        engine::Log::Info("denominador primos");
        const int p = GetNumeroPrimoNonRepeat();
        const int q = GetNumeroPrimoNonRepeat();
        // Equal values show as equal cross products, without division: 3/3 and 5/5 give 15 on both
        // sides.
        if (x * q == y * p) {
            // The first draw excludes maxNum, so x + 1 is at most maxNum and this range is not
            // empty.
            x = Random::RangeInclusive(x + 1, maxNum);
        }
        return Difference({x, p}, {y, q}, p * q);
    }
    engine::Log::Info("denominador multiplos");
    const float r = Random::Value();
    const int p = GetNumeroPrimoNonRepeat();
    const int m = Random::Range(2, maxMultiplier);
    if (r > 0.5f) {
        engine::Log::Info("1º denominador multiplicado");
        // x / (p m) against y / p is x against m y.
        if (x == m * y) {
            // With m = 2, y = 2, x = 4 and maxNum = 10, x becomes min(12, 10) = 10 and y is drawn
            // up to 9 / 2 = 4, so m * y stays at 8 or less. The new x exceeds the old m * y, so
            // the old y still fits the range.
            x = std::min(x * (m + 1), maxNum);
            y = Random::RangeInclusive(minNum, (x - 1) / m);
        }
        else if (x < m * y) {
            // Only logged here; Difference puts the larger fraction first.
            engine::Log::Info("fraccion swappeada");
        }
        return Difference({x, p * m}, {y, p}, p * m);
    }
    engine::Log::Info("2º denominador multiplicado");
    // x / p against y / (p m) is m x against y.
    if (m * x == y) {
        x = std::min(x * (m + 1), maxNum);
        // Two caps apply: y stays below m * x, and below maxNum as in the first draw. With m = 2,
        // x = 2, y = 4 and maxNum = 10, x becomes 6 and y is drawn up to min(11, 9) = 9, less than
        // 12.
        y = Random::RangeInclusive(minNum, std::min(m * x - 1, maxNum - 1));
    }
    else if (m * x < y) {
        engine::Log::Info("fraccion swappeada");
    }
    return Difference({x, p}, {y, p * m}, p * m);
}

void ActivityOperacion1vs1::SetEjercicio(const Ejercicio& e)
{
    ActivityGeneric1vs1::SetEjercicio(e);
    frac1->SetFraction(e.fraccionPropuesta1[0], e.fraccionPropuesta1[1]);
    frac2->SetFraction(e.fraccionPropuesta2[0], e.fraccionPropuesta2[1]);
}

void ActivityOperacion1vs1::StartActivity(const Ejercicio& e)
{
    // The base calls the virtual SetEjercicio, so the override above has already filled both
    // fractions when this returns; only the sign remains.
    ActivityGeneric1vs1::StartActivity(e);
    signoSDF->SetText(e.signoOperacion);
}
