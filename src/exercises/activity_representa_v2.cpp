#include "exercises/activity_representa_v2.h"

#include "engine/random.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_settings.h"
#include "exercises/bar_divisions_manager.h"

void ActivityRepresentaV2::SetMinAndMax()
{
    const ActivitySettings& ranges = activity_manager->CurrentSettings();
    minNum = ranges.minNumV2;
    maxNum = ranges.maxNumV2;
    minDen = ranges.minDenV2;
    maxDen = ranges.maxDenV2;
}

// Both sides of the last denominator are drawn, then a coin picks one; while the last one is
// maxDen the upper side can only give maxDen.
int ActivityRepresentaV2::DrawDenominator() const
{
    const int low = engine::Random::RangeInclusive(minDen, lastDen - 1);
    const int high = engine::Random::RangeInclusive(lastDen, maxDen - 1);
    return engine::Random::Value() > 0.5f ? low : high;
}

int ActivityRepresentaV2::DrawNumerator(int den) const
{
    if (den <= lastNum) {
        return engine::Random::RangeInclusive(minNum, den - 1);
    }
    if (minNum < lastNum) {
        return engine::Random::RangeInclusive(minNum, lastNum - 1);
    }
    // Nothing above the last numerator leaves a part empty (a bar of two after 1): repeat it
    // rather than fill the bar.
    if (lastNum + 1 > den - 1) {
        return engine::Random::RangeInclusive(minNum, den - 1);
    }
    return engine::Random::RangeInclusive(lastNum + 1, den - 1);
}

ActivityRepresentaV2::Fraccion ActivityRepresentaV2::GetNonRepeatedFraction(bool save)
{
    const int den = DrawDenominator();
    maxNum = den;
    const int num = DrawNumerator(den);
    if (save) {
        lastNum = num;
        lastDen = den;
    }
    return {num, den};
}

void ActivityRepresentaV2::SetNewActivityCase()
{
    const Fraccion shown = GetNonRepeatedFraction(true);
    bar->SetFraction(shown[0], shown[1]);
    ejercicio.fraccionPropuesta1 = shown;
    const int den = shown[1];
    SetOptions([shown] { return shown; },
               [this, den] {
                   const int other = GetNonRepeatedFraction(false)[0];
                   // Twice the parts or more goes the other way up: no option is worth 2 or more.
                   const Fraccion candidate =
                       other / den > 1 ? Fraccion{den, other} : Fraccion{other, den};
                   return OrNearby(candidate);
               });
}
