/*
 * Builds the options for a shown fraction by scaling its two parts with entries of multipliers.
 * SetNewActivityCase draws the fraction and gives SetOptions two generators, one for the right
 * option and one for wrong ones. A wrong candidate that op_manager refuses is replaced by
 * searching the remaining factor pairs, with OrNearby as the last resort.
 */
#include "exercises/activity_fracciones_equivalentes_v2.h"

#include "engine/random.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_settings.h"
#include "exercises/fraccion_modelo.h"

#include <cstddef>

namespace {

constexpr int kFactors = static_cast<int>(ActivityFraccionesEquivalentesV2::multipliers.size());

int32_t Factor(int index)
{
    return ActivityFraccionesEquivalentesV2::multipliers[static_cast<std::size_t>(index)];
}

} // namespace

void ActivityFraccionesEquivalentesV2::SetMinAndMax()
{
    const ActivitySettings& ranges = activity_manager->CurrentSettings();
    minNum = ranges.minNumV2;
    maxNum = ranges.maxNumV2;
    minDen = ranges.minDenV2;
    maxDen = ranges.maxDenV2;
}

void ActivityFraccionesEquivalentesV2::SetNewActivityCase()
{
    const int a = GetRandomNonRepeat(false, true);
    const int b = GetRandomNonRepeat(true, true);
    frac->SetFraction(a, b);
    // The generators capture this pair by value, so they do not depend on the local variable
    // staying alive.
    const Fraccion shown{a, b};
    ejercicio.fraccionPropuesta1 = shown;
    SetOptions(
        [this, shown] {
            currentMultiplier = engine::Random::RangeInclusive(0, kFactors - 1);
            const int32_t factor = Factor(currentMultiplier);
            return Fraccion{shown[0] * factor, shown[1] * factor};
        },
        [this, shown] {
            const int top = engine::Random::RangeInclusive(0, kFactors - 1);
            const int step = engine::Random::RangeInclusive(1, kFactors - 2);
            return OrOtherFactors(shown, top, (top + step) % kFactors);
        });
}

ActivityFraccionesEquivalentesV2::Fraccion
ActivityFraccionesEquivalentesV2::OrOtherFactors(Fraccion shown, int top, int bottom) const
{
    const Fraccion candidate{shown[0] * Factor(top), shown[1] * Factor(bottom)};
    if (op_manager->CanShow(candidate)) {
        return candidate;
    }
    // The factor pairs one apart, then two apart, each starting from the drawn top factor.
    for (int apart = 1; apart < kFactors; ++apart) {
        // With 2/3 shown and top 1, the pairs one apart give 6/12, 8/6 and 4/9, and those two
        // apart give 6/6, 8/9 and 4/12. The distance is never 0 modulo kFactors, so the two
        // factors always differ and the right option's value cannot come up.
        for (int shift = 0; shift < kFactors; ++shift) {
            const int first = (top + shift) % kFactors;
            const Fraccion option{shown[0] * Factor(first),
                                  shown[1] * Factor((first + apart) % kFactors)};
            if (op_manager->CanShow(option)) {
                return option;
            }
        }
    }
    // Reached only when all six pairs of different factors were refused.
    return OrNearby(candidate);
}
