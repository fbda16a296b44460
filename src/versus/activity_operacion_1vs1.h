// The two-player exercise of the four operation kinds. Its static side makes the operation
// exercises of the match's series: which numbers are drawn, from which ranges, and the expected
// answer, unreduced. Its components show one exercise in a player's half as the first fraction,
// the sign and the second fraction. The generator keeps its own state for the run of the
// program, apart from the single-player activity's: the last operation and denominator choice,
// the ranges in use and the last prime handed out.
#pragma once

#include "exercises/activity_kind.h"
#include "exercises/activity_settings.h"
#include "versus/activity_generic_1vs1.h"

#include <array>
#include <optional>
#include <vector>

class FraccionModelo;

namespace engine {
class TextLabel;
}

class ActivityOperacion1vs1 : public ActivityGeneric1vs1 {
public:
    FraccionModelo* frac1 = nullptr;
    FraccionModelo* frac2 = nullptr;
    engine::TextLabel* signoSDF = nullptr;

    static inline bool esSuma = true;
    static inline bool distDenom = false;
    static inline int minNum = 0;
    static inline int maxNum = 0;
    static inline int minDen = 0;
    static inline int maxDen = 0;
    // The tuning of the kind being generated, copied from the match's records.
    static inline std::optional<ActivitySettings> act_settings;
    static inline bool denominadoresPrimos = true;
    static constexpr std::array<int, 4> primosArray = {2, 3, 5, 7};
    static inline int indexLastPrimo = 0;
    // Exclusive upper end of the factor between a prime and its multiple: 2 to 4.
    static constexpr int maxMultiplier = 5;

    // One exercise of an operation kind; none for any other kind.
    static std::optional<Ejercicio> GetEjercicioOperacion(ActivityKind act, bool distDenom_);
    static void SetMinAndMax();
    // A draw from [min, max) that avoids the listed values, each gap between them equally likely;
    // a gap with nothing inside gives its upper end. -1 when the list does not fit the range.
    static int GetRandomNonRepeat(int min, const std::vector<int>& nonRepeat, int max);
    // Never the prime handed out just before.
    static int GetNumeroPrimoNonRepeat();
    static Ejercicio GetEjercicioSuma();
    static Ejercicio GetEjercicioSumaDD();
    static Ejercicio GetEjercicioResta();
    static Ejercicio GetEjercicioRestaDD();
    static Ejercicio GetEjercicioMultiplicacion();
    static Ejercicio GetEjercicioDivision();

    void StartActivity(const Ejercicio& e) override;
    void SetEjercicio(const Ejercicio& e) override;
};
