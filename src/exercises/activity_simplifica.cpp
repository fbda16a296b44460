/*
 * Builds a reducible fraction from a pair without common divisor and a multiplier, shows it, and
 * sorts the typed answer into right, partly simplified or wrong. Awake fills the shared pair list,
 * which has to happen before StartGame draws from it. SetAndCalculateFraction leaves behind the
 * multiplier, the pair and the shown fraction, and CheckCorrect and EstaSimplificado judge the
 * answer against them.
 */
#include "exercises/activity_simplifica.h"

#include "engine/log.h"
#include "engine/random.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_messages.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/number_selection.h"

#include <cstddef>
#include <utility>

namespace {

constexpr float kSimplificaMasSeconds = 1.5f;

bool Divides(int divisor, int n)
{
    return divisor != 0 && n % divisor == 0;
}

} // namespace

void ActivitySimplifica::Awake()
{
    ActivityFillFractions::Awake();
    SetMultiplosEntreSi();
}

// Divides each prime out as often as it goes: 12 gives one 3 and two 2s, so the counts are {0, 0,
// 0, 1, 2, 0}.
ActivitySimplifica::Factores ActivitySimplifica::DescomponerEnPrimos(int n)
{
    Factores counts{};
    // Every prime divides 0, so it would never run out of factors.
    if (n < 1) {
        return counts;
    }
    for (std::size_t i = 0; i < primos.size(); ++i) {
        const int prime = primos[i];
        // Dividing by 1 leaves n unchanged, so the loop below would never end.
        if (prime == 1) {
            continue;
        }
        while (n % prime == 0) {
            n /= prime;
            ++counts[i];
        }
    }
    return counts;
}

bool ActivitySimplifica::TienenDivisorEnComun(int a, int b)
{
    // Settles pairs such as 2 and 4 at once; 4 and 6 get past it, and the prime loop then finds
    // their common 2.
    if (a == b || Divides(a, b) || Divides(b, a)) {
        return true;
    }
    for (int prime : primos) {
        if (prime != 1 && Divides(prime, a) && Divides(prime, b)) {
            return true;
        }
    }
    return false;
}

// Entries are indices, not values: 2 and 3 are stored as {0, 1} and again as {1, 0}. One call
// appends 22 entries.
void ActivitySimplifica::SetMultiplosEntreSi()
{
    const auto count = static_cast<int32_t>(multiplos.size());
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t j = 0; j < count; ++j) {
            const auto a = static_cast<std::size_t>(i);
            const auto b = static_cast<std::size_t>(j);
            if (j != i && !TienenDivisorEnComun(multiplos[a], multiplos[b])) {
                tuplasNoMultiplos.push_back({i, j});
            }
        }
    }
}

std::optional<ActivitySimplifica::Tupla> ActivitySimplifica::GetRandomNonMultipleCouple()
{
    if (tuplasNoMultiplos.empty()) {
        engine::Log::Error(
            "**ERROR EN SIMPLIFICA** El array de tuplas-no-multiplos no esta relleno");
        return std::nullopt;
    }
    const auto size = static_cast<int32_t>(tuplasNoMultiplos.size());
    int32_t k = engine::Random::RangeInclusive(0, lastTuplaIndex - 1);
    // Once lastTuplaIndex equals the list size, the draw above already spans the whole list and
    // nothing is left after it for a second range.
    if (lastTuplaIndex != size) {
        const int32_t k2 = engine::Random::RangeInclusive(lastTuplaIndex + 1, size - 1);
        if (engine::Random::Value() <= 0.5f) {
            k = k2;
        }
    }
    Tupla& tupla = tuplasNoMultiplos[static_cast<std::size_t>(k)];
    if (engine::Random::Value() > 0.5f) {
        std::swap(tupla[0], tupla[1]);
    }
    return Tupla{multiplos[static_cast<std::size_t>(tupla[0])],
                 multiplos[static_cast<std::size_t>(tupla[1])]};
}

void ActivitySimplifica::StartGame()
{
    ActivityFillFractions::StartGame();
    SetNewActivity();
    // Set after the first exercise, because GetRandomNonMultipleCouple reads the old 0 while
    // posing it.
    lastTuplaIndex = static_cast<int32_t>(tuplasNoMultiplos.size());
}

void ActivitySimplifica::SetNewActivity()
{
    ActivityFillFractions::SetNewActivity();
    SetAndCalculateFraction();
}

void ActivitySimplifica::SetAndCalculateFraction()
{
    // Starting at 2 means the shown fraction can always be reduced. The factor is kept because
    // EstaSimplificado needs its primes later.
    lastMultiplier = engine::Random::RangeInclusive(2, maxMultiplier);
    const std::optional<Tupla> couple = GetRandomNonMultipleCouple();
    // Without a pair, the shown fraction and the expected answer stay as they were.
    if (!couple) {
        return;
    }
    const auto [p, q] = *couple;
    // The pair 3 and 4 with multiplier 6 shows 18/24 and expects 3/4.
    frac->SetFraction(lastMultiplier * p, lastMultiplier * q);
    numResult = p;
    denResult = q;
    ejercicio.solution = Solution(p, q);
}

Ejercicio ActivitySimplifica::PosedExercise() const
{
    Ejercicio posed = ejercicio;
    posed.fraccionPropuesta1 = {frac->numValue, frac->denValue};
    return posed;
}

// Compares both parts exactly, so equal value is not enough. An incomplete answer is not graded at
// all, and it is logged only while the activity is still running.
void ActivitySimplifica::CheckCorrect()
{
    if (!FraccionUserRellena()) {
        if (!endOfActivity) {
            engine::Log::Warning("ATENCION: La fraccion no esta rellena!");
        }
        return;
    }
    if (numeradorUser->value == numResult && denominadorUser->value == denResult) {
        Acierto();
    }
    else if (EstaSimplificado()) {
        // Not the answer yet: the worked solution shows the rest of the way.
        RecordMissed();
        StartRoutine(C_SimplificarMasAnim(true, true));
    }
    else {
        Fallo(true, true);
    }
}

bool ActivitySimplifica::EstaSimplificado() const
{
    const int typedNum = numeradorUser->value;
    const int typedDen = denominadorUser->value;
    if (typedNum == numResult || typedDen == denResult) {
        return false;
    }
    // The same factor took both parts down: the answer equals the shown fraction in value.
    if (!SameValue(frac->numValue, frac->denValue, typedNum, typedDen)) {
        return false;
    }
    const Factores counts = DescomponerEnPrimos(lastMultiplier);
    for (std::size_t i = 0; i < primos.size(); ++i) {
        // The values are known to be equal, so matching the numerators settles the denominators
        // too. With 2/3 shown as 16/24, typing 8/12 passes because 16 is 2 * 8; 4/6 has lost two
        // 2s and fails.
        if (counts[i] > 0 && frac->numValue == primos[i] * typedNum) {
            return true;
        }
    }
    return false;
}

// Counts as a miss for the combo and blocks input while the message is up. The messages controller
// is optional; the pause happens without it too.
engine::Routine ActivitySimplifica::C_SimplificarMasAnim(std::optional<bool> num,
                                                         std::optional<bool> denom)
{
    Incorrect(num, denom);
    comboCount = 0;
    activity_manager->SetInputBlockerStatus(true);
    if (activityMessagesController) {
        activityMessagesController->ShowMessageSimplificaMas();
    }
    co_await engine::WaitSeconds(kSimplificaMasSeconds);
    if (activityMessagesController) {
        activityMessagesController->HideMessages();
    }
    // Lifted even when the activity ended during the wait; only the pulse below depends on that.
    activity_manager->SetInputBlockerStatus(false);
    // As after a wrong answer: no box is selected, and the two to tap pulse.
    if (!endOfActivity) {
        PulseWrongBoxes();
    }
}

void ActivitySimplifica::Correct()
{
    numeradorUser->Clean();
    denominadorUser->Clean();
    ActivityFillFractions::Correct();
}
