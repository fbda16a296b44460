/*
 * Compares two misses by what was asked and its solution. userAnswer is left out, so a second
 * wrong answer to the same exercise still matches the first.
 */
#include "exercises/missed_exercise.h"

bool MissedExercise::SameExercise(const MissedExercise& other) const
{
    const Ejercicio& a = ejercicio;
    const Ejercicio& b = other.ejercicio;
    return kind == other.kind && a.fraccionPropuesta1 == b.fraccionPropuesta1 &&
           a.fraccionPropuesta2 == b.fraccionPropuesta2 &&
           a.solution.numerador == b.solution.numerador &&
           a.solution.denominador == b.solution.denominador && a.signoOperacion == b.signoOperacion;
}
