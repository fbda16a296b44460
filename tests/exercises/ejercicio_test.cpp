/*
 * Checks the starting values of an exercise and that a solution stores its two numbers as given.
 */
#include "exercises/ejercicio.h"

#include <gtest/gtest.h>

namespace {

TEST(EjercicioTest, ANewExerciseIsEmptyWithTheUnknownSymbol)
{
    const Ejercicio ejercicio;
    EXPECT_EQ(ejercicio.solution.numerador, 0);
    EXPECT_EQ(ejercicio.solution.denominador, 0);
    EXPECT_EQ(ejercicio.fraccionPropuesta1, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(ejercicio.fraccionPropuesta2, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(ejercicio.signoOperacion, "¿?");
}

TEST(EjercicioTest, ASolutionKeepsItsNumbersUnreduced)
{
    // 10/12 would reduce to 5/6, so any reduction in the constructor would show here.
    const Solution solution(10, 12);
    EXPECT_EQ(solution.numerador, 10);
    EXPECT_EQ(solution.denominador, 12);
}

} // namespace
