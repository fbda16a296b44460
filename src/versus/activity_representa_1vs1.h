// The two-player representation exercise: a bar of equal parts, some filled, that the player
// writes as a fraction. It also makes these exercises for the match's series.
#pragma once

#include "versus/activity_generic_1vs1.h"

#include <cstdint>

class BarDivisionsManager;

class ActivityRepresenta1vs1 : public ActivityGeneric1vs1 {
public:
    BarDivisionsManager* bar = nullptr;
    // The ranges, read from the tuning the first time an exercise is made and kept for the run of
    // the program; -1 until then.
    static inline int32_t minNum = -1;
    static inline int32_t maxNum = -1;
    static inline int32_t minDen = -1;
    static inline int32_t maxDen = -1;

    static void SetMinAndMax();
    // A bar of minDen to maxDen - 1 parts with minNum to all of them filled.
    static Ejercicio GetEjercicioRepresenta();

    void Correct() override;
    void SetEjercicio(const Ejercicio& e) override;
};
