// One exercise of a run that the child did not get at the first try: answered wrong, skipped,
// or still open when the time ran out. What it asked, a right answer to it and the child's last
// answer are kept for the worked solutions of the end display.
#pragma once

#include "exercises/activity_kind.h"
#include "exercises/ejercicio.h"
#include "exercises/solution.h"

struct MissedExercise {
    ActivityKind kind = ActivityKind::REPRESENTA;
    // As posed: the fractions shown, the operation symbol, and a right answer in `solution`.
    Ejercicio ejercicio;
    // A part of 0 was left empty; 0/0 when nothing was typed or chosen.
    Solution userAnswer;

    bool SameExercise(const MissedExercise& other) const;
    bool HasAnswer() const { return userAnswer.numerador != 0 || userAnswer.denominador != 0; }
};
