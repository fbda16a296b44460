/*
 * Builds the row of terms that leads from a missed exercise to its expected answer. For picks one
 * builder by the kind of exercise; the builder appends to terms, and sometimes to notes, and
 * leaves the row open after an "=", so that For can close it with the answer. Where the numbers do
 * not bear out a middle step, the step is left out and the row still joins exercise and answer.
 * Text flattens a finished row into one line.
 */
#include "exercises/worked_solution.h"

#include "exercises/game_settings_so.h"

#include <numeric>

namespace {

// A space marks a sum or product, because Joined puts spaces round its symbol: "2 + 3" becomes "(2
// + 3)" while "7" stays bare. Without the brackets "2 + 3/7" would read as two plus three
// sevenths.
std::string Part(const std::string& part)
{
    return part.find(' ') == std::string::npos ? part : "(" + part + ")";
}

std::string Joined(int left, const std::string& symbol, int right)
{
    return std::to_string(left) + " " + symbol + " " + std::to_string(right);
}

} // namespace

// Each kind writes the exercise and its middle steps, each followed by "="; the answer ends the
// row.
WorkedSolution WorkedSolution::For(const MissedExercise& missed, const GameSettingsSO& signs)
{
    WorkedSolution steps;
    // Adding and subtracting share their kinds, so their sign comes from the exercise itself;
    // multiplying and dividing take theirs from signs.
    const std::string& sign = missed.ejercicio.signoOperacion;
    switch (missed.kind) {
    case ActivityKind::SUMA_Y_RESTA:
        steps.SameDenominators(missed, sign);
        break;
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        steps.CommonDenominator(missed, sign);
        break;
    case ActivityKind::MULTIPLICA:
        steps.Multiplication(missed, signs.multSign);
        break;
    case ActivityKind::DIVIDE:
        steps.Division(missed, signs);
        break;
    case ActivityKind::SIMPLIFICA:
        steps.Simplification(missed, signs.multSign);
        break;
    case ActivityKind::REPRESENTA:
        steps.Representation(missed);
        break;
    case ActivityKind::FRACCIONES_EQUIVALENTES:
        steps.Equivalence(missed, signs.multSign);
        break;
    }
    const Solution& answer = missed.ejercicio.solution;
    steps.Fraction(answer.numerador, answer.denominador);
    return steps;
}

std::string WorkedSolution::Text() const
{
    std::string text;
    for (const Term& term : terms) {
        // The space goes before each term except the first, so the line has none at either end.
        if (!text.empty()) {
            text += ' ';
        }
        switch (term.type) {
        case Term::Type::Fraction:
            text += Part(term.top) + "/" + Part(term.bottom);
            break;
        case Term::Type::Symbol:
            text += term.top;
            break;
        case Term::Type::Bar:
            text += "[" + std::to_string(term.filled) + " of " + std::to_string(term.parts) + "]";
            break;
        }
    }
    return text;
}

void WorkedSolution::Fraction(int num, int den)
{
    Fraction(std::to_string(num), std::to_string(den));
}

void WorkedSolution::Fraction(const std::string& num, const std::string& den)
{
    terms.push_back({Term::Type::Fraction, num, den, 0, 0});
}

void WorkedSolution::Symbol(const std::string& symbol)
{
    terms.push_back({Term::Type::Symbol, symbol, "", 0, 0});
}

// The bindings need each fraction to hold exactly two numbers, the top first. The row is left open
// after "=", ready for the next step or the answer.
void WorkedSolution::Question(const MissedExercise& missed, const std::string& sign)
{
    const auto [a, b] = missed.ejercicio.fraccionPropuesta1;
    const auto [c, d] = missed.ejercicio.fraccionPropuesta2;
    Fraction(a, b);
    Symbol(sign);
    Fraction(c, d);
    Equals();
}

// a/b + c/b = (a + c)/b = the answer.
void WorkedSolution::SameDenominators(const MissedExercise& missed, const std::string& sign)
{
    const auto [a, b] = missed.ejercicio.fraccionPropuesta1;
    // Only the top of the second fraction is read; its bottom is taken to equal b.
    const int c = missed.ejercicio.fraccionPropuesta2[0];
    Question(missed, sign);
    Fraction(Joined(a, sign, c), std::to_string(b));
    Equals();
}

// Both fractions over the denominator of the expected answer, which is the one the exercise was
// built on; then the tops are added or subtracted.
void WorkedSolution::CommonDenominator(const MissedExercise& missed, const std::string& sign)
{
    const auto [a, b] = missed.ejercicio.fraccionPropuesta1;
    const auto [c, d] = missed.ejercicio.fraccionPropuesta2;
    Question(missed, sign);
    // A zero bottom would make the remainders below divide by zero. The row then goes straight
    // from the question to the answer.
    if (b <= 0 || d <= 0) {
        return;
    }
    // For 1/4 + 1/6 with the answer 5/12, 12 is a multiple of both bottoms and the step is 3/12 +
    // 2/12. For 1/2 + 1/6 with the answer 2/3, 3 is no multiple of 2, so the least common multiple
    // 6 is used: 3/6 + 1/6.
    int common = missed.ejercicio.solution.denominador;
    if (common <= 0 || common % b != 0 || common % d != 0) {
        common = std::lcm(b, d);
    }
    Fraction(a * (common / b), common);
    Symbol(sign);
    Fraction(c * (common / d), common);
    Equals();
}

// a/b × c/d = (a × c)/(b × d) = the answer.
void WorkedSolution::Multiplication(const MissedExercise& missed, const std::string& times)
{
    const auto [a, b] = missed.ejercicio.fraccionPropuesta1;
    const auto [c, d] = missed.ejercicio.fraccionPropuesta2;
    Question(missed, times);
    // The products are written out, not worked: 2/3 × 4/5 goes on as (2 × 4)/(3 × 5).
    Fraction(Joined(a, times, c), Joined(b, times, d));
    Equals();
}

// a/b ÷ c/d = a/b × d/c = the answer: the second fraction turned upside down.
void WorkedSolution::Division(const MissedExercise& missed, const GameSettingsSO& signs)
{
    const auto [a, b] = missed.ejercicio.fraccionPropuesta1;
    const auto [c, d] = missed.ejercicio.fraccionPropuesta2;
    Question(missed, signs.divSign);
    Fraction(a, b);
    Symbol(signs.multSign);
    // The bottom d goes on top: 1/2 ÷ 3/4 goes on as 1/2 × 4/3.
    Fraction(d, c);
    Equals();
}

// The shown fraction as the answer's parts times the common factor, which is named below.
void WorkedSolution::Simplification(const MissedExercise& missed, const std::string& times)
{
    const auto [shownNum, shownDen] = missed.ejercicio.fraccionPropuesta1;
    const int p = missed.ejercicio.solution.numerador;
    const int q = missed.ejercicio.solution.denominador;
    Fraction(shownNum, shownDen);
    Equals();
    // p > 0 keeps the remainder from dividing by zero, and the last test checks that one factor
    // links both tops and bottoms. For 6/8 and the answer 3/4, 6 / 3 = 2 and 4 * 2 = 8, so the
    // step is (3 × 2)/(4 × 2). With an answer of 3/5, 5 * 2 = 10 is not 8, and both the step and
    // the note are left out.
    if (p > 0 && shownNum % p == 0 && q * (shownNum / p) == shownDen) {
        const int factor = shownNum / p;
        Fraction(Joined(p, times, factor), Joined(q, times, factor));
        Equals();
        notes.push_back({"Common factor", factor});
    }
}

// The bar, its coloured parts over all its parts.
void WorkedSolution::Representation(const MissedExercise& missed)
{
    const auto [filled, parts] = missed.ejercicio.fraccionPropuesta1;
    // A bar carries counts and no texts; 3 parts of 8 read "[3 of 8] = 3/8" once For adds the
    // answer.
    terms.push_back({Term::Type::Bar, "", "", filled, parts});
    Equals();
    notes.push_back({"Coloured parts", filled});
    notes.push_back({"All parts", parts});
}

// Both parts of the shown fraction times the same number.
void WorkedSolution::Equivalence(const MissedExercise& missed, const std::string& times)
{
    const auto [a, b] = missed.ejercicio.fraccionPropuesta1;
    const Solution& answer = missed.ejercicio.solution;
    Fraction(a, b);
    Equals();
    // The factor runs the other way from Simplification, from the shown fraction up to the answer:
    // 2/3 and 8/12 give 8 / 2 = 4, and 3 * 4 = 12 confirms it. No note is added here.
    if (a > 0 && answer.numerador % a == 0 && b * (answer.numerador / a) == answer.denominador) {
        const int factor = answer.numerador / a;
        Fraction(Joined(a, times, factor), Joined(b, times, factor));
        Equals();
    }
}
