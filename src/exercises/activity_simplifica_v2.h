// The multiple-choice simplification activity: a fraction is shown that is an irreducible pair of
// the simplification table multiplied by one factor; the options are irreducible pairs of the same
// table, and the right one is the shown fraction reduced.
#pragma once

#include "exercises/activity_generic_v2.h"

#include <cstdint>

class FraccionModelo;

class ActivitySimplificaV2 : public ActivityGenericV2 {
public:
    FraccionModelo* frac = nullptr;
    // The multiplier is drawn from minMultiplier to maxMultiplier - 1.
    int32_t minMultiplier = 2;
    int32_t maxMultiplier = 10;
    // The size of the shared pair list when this activity was created, before it added its own.
    int32_t lastIndex = 0;

    // The kind has no ranges: its fractions come from the table.
    void SetMinAndMax() override {}
    void SetNewActivityCase() override;
    Fraccion GetRandomFractionNonRepeat() const;

protected:
    void Awake() override;

private:
    // An entry of the shared pair list, favouring the entries that were there before this
    // activity added its own.
    int DrawPairIndex() const;
    Fraccion PairAt(int index) const;
    // The candidate from entry `index` when it can join the options (the right pair turned
    // upside down), else the first entry after it, either way up, that can.
    Fraccion OrNextPair(int index, Fraccion right) const;
};
