/*
 * Keeps the two labels of a fraction and its stored numbers in step by changing them together.
 * Both labels must be assigned before any of these methods runs.
 */
#include "exercises/fraccion_modelo.h"

#include "engine/random.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace {

void ShowNumber(engine::TextLabel& label, int value)
{
    // Twelve characters hold the longest 32-bit value, -2147483648, which takes 11. to_chars adds
    // no terminator, so the length comes from its end pointer.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    label.SetText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

} // namespace

void FraccionModelo::SetFraction(int num, int den)
{
    ShowNumber(*numerador, num);
    ShowNumber(*denominador, den);
    numValue = num;
    denValue = den;
}

void FraccionModelo::Clear()
{
    numerador->SetText("?");
    denominador->SetText("?");
    numValue = 0;
    denValue = 0;
}

void FraccionModelo::GenerateRandomFraction()
{
    const int num = engine::Random::RangeInclusive(minNum, maxNum);
    const int den = engine::Random::RangeInclusive(minDen, maxDen);
    SetFraction(num, den);
}
