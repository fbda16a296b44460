// One fraction shown on an exercise screen: a numerator label over a denominator label, and the
// numbers behind them.
#pragma once

#include "engine/component.h"
#include "engine/text_label.h"

#include <cstdint>

class FraccionModelo : public engine::Component {
public:
    engine::TextLabel* numerador = nullptr;
    engine::TextLabel* denominador = nullptr;
    // Ranges for GenerateRandomFraction, both ends included.
    int32_t minNum = 0;
    int32_t maxNum = 0;
    int32_t minDen = 0;
    int32_t maxDen = 0;
    int32_t numValue = 0;
    int32_t denValue = 0;

    void SetFraction(int num, int den);
    // Shows "?" over "?" and reads as 0/0.
    void Clear();
    // Draws the numerator, then the denominator.
    void GenerateRandomFraction();
};
