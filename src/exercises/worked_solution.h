// How a missed exercise is solved, step by step, as the end display shows it: a row of terms
// (stacked fractions, signs, the bar of a representation exercise) and, under it, a few named
// numbers (the common factor, the parts of the bar). Worked from the exercise's own numbers, with
// the common denominator the activity used, so the steps end in the answer it expected.
#pragma once

#include "exercises/missed_exercise.h"

#include <string>
#include <vector>

struct GameSettingsSO;

class WorkedSolution {
public:
    struct Term {
        enum class Type { Fraction, Symbol, Bar };
        Type type = Type::Symbol;
        // A fraction's numerator (a number or a product such as "2 × 6"), or the symbol.
        std::string top;
        std::string bottom;
        // A bar's filled parts and all its parts.
        int filled = 0;
        int parts = 0;
    };
    // An English source text and the number it names.
    struct Note {
        const char* english = "";
        int number = 0;
    };

    std::vector<Term> terms;
    std::vector<Note> notes;

    // The operation symbols come from the game's tuning, as on the exercise screen.
    static WorkedSolution For(const MissedExercise& missed, const GameSettingsSO& signs);
    // One line, with a slash for each fraction and brackets round a part that is a sum or a
    // product: "2/7 + 3/7 = (2 + 3)/7 = 5/7"; a bar reads "[3 of 8]".
    std::string Text() const;

private:
    void Fraction(int num, int den);
    void Fraction(const std::string& num, const std::string& den);
    void Symbol(const std::string& symbol);
    void Equals() { Symbol("="); }
    // "a/b sign c/d =", the two fractions of an operation as posed.
    void Question(const MissedExercise& missed, const std::string& sign);

    void SameDenominators(const MissedExercise& missed, const std::string& sign);
    void CommonDenominator(const MissedExercise& missed, const std::string& sign);
    void Multiplication(const MissedExercise& missed, const std::string& times);
    void Division(const MissedExercise& missed, const GameSettingsSO& signs);
    void Simplification(const MissedExercise& missed, const std::string& times);
    void Representation(const MissedExercise& missed);
    void Equivalence(const MissedExercise& missed, const std::string& times);
};
