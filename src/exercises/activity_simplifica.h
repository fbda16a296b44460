// The typed-answer simplification activity: it shows an irreducible fraction with both parts
// multiplied by one factor, and only the irreducible fraction itself is right. An answer that took
// out a single prime factor of the multiplier is told to simplify more instead of being wrong.
#pragma once

#include "engine/routine.h"
#include "exercises/activity_fill_fractions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class FraccionModelo;

class ActivitySimplifica : public ActivityFillFractions {
public:
    // Two indices into multiplos: [numerator, denominator].
    using Tupla = std::array<int32_t, 2>;
    // Counts of each entry of primos in a number.
    using Factores = std::array<int32_t, 6>;

    FraccionModelo* frac = nullptr;
    static constexpr std::array<int32_t, 6> multiplos = {2, 3, 4, 5, 6, 7};
    int32_t maxMultiplier = 10;
    int32_t lastMultiplier = 0;
    // 0 until the first exercise is posed, then the list size: the first exercise favours the
    // list's first pair, later ones draw from the whole list.
    int32_t lastTuplaIndex = 0;
    // Shared by every simplification activity for the whole run; each creation appends its own
    // copy of the pairs, which keeps their proportions.
    static inline std::vector<Tupla> tuplasNoMultiplos;
    // Largest first; the final 1 is never used as a divisor.
    static constexpr std::array<int32_t, 6> primos = {11, 7, 5, 3, 2, 1};

    // Factors other than those in primos are not counted; a number below 1 has no factors.
    static Factores DescomponerEnPrimos(int n);
    static bool TienenDivisorEnComun(int a, int b);
    // Appends every ordered pair of different multiplos with no common divisor.
    static void SetMultiplosEntreSi();
    // Two values of multiplos, or none (logged) while the pair list is empty. Swaps the drawn
    // list entry in place half of the time, so each pair comes in either order.
    std::optional<Tupla> GetRandomNonMultipleCouple();
    void SetAndCalculateFraction();
    // Whether the typed answer is the shown fraction with exactly one prime factor of the
    // multiplier taken out.
    bool EstaSimplificado() const;
    engine::Routine C_SimplificarMasAnim(std::optional<bool> num, std::optional<bool> denom);

    void StartGame() override;
    // Only the irreducible fraction is right; an equal-valued one is not.
    void CheckCorrect() override;
    void Correct() override;
    void SetNewActivity() override;
    // With the shown fraction beside the irreducible one.
    Ejercicio PosedExercise() const override;

protected:
    void Awake() override;
};
