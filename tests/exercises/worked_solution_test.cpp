/*
 * Checks the line of working and the notes that WorkedSolution::For builds for a missed exercise
 * against answers worked out by hand. One parameterised test serves the whole table: it copies a
 * case's kind, fractions, sign and expected answer into a MissedExercise, passes that in with the
 * operator signs, and compares the resulting text and notes with the ones the case holds. Each run
 * builds its own inputs, so a new kind of exercise needs a new row rather than a new test.
 */
#include "exercises/game_settings_so.h"
#include "exercises/worked_solution.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// An aggregate filled by position in the table below, so the order of the members must match the
// order inside the braces there. Fractions are numerator first: {2, 7} is written 2/7 in the
// steps.
struct WorkedCase {
    const char* name;
    ActivityKind kind;
    std::array<int, 2> first;
    // {0, 0} for the kinds that start from one fraction (simplification, representation,
    // equivalence); no part of it shows up in their steps.
    std::array<int, 2> second;
    // For the two-fraction kinds this is the same text as one of the signs the test sets, down to
    // the character: the minus is "−", not an ASCII hyphen. The one-fraction kinds carry "¿?",
    // which their steps leave out.
    const char* sign;
    // The answer the exercise expected, which need not be in lowest terms: 10/24 and 10/12 both
    // stay unreduced in the steps.
    std::array<int, 2> answer;
    // Worked out by hand.
    const char* steps;
    // English label and number of each note, in order. An empty list is a check too: the case then
    // fails if any note is produced.
    std::vector<std::pair<std::string, int>> notes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WorkedCase. A failing case is then shown by its working instead of a dump of its bytes.
void PrintTo(const WorkedCase& c, std::ostream* out)
{
    *out << c.steps;
}

class WorkedSolutionTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedSolutionTest, WorksTheExerciseOutToTheAnswerItExpected)
{
    const WorkedCase& c = GetParam();
    // The signs are spelled out here so that the expected steps depend on nothing but the literals
    // in this file.
    GameSettingsSO signs;
    signs.sumaSign = "+";
    signs.restaSign = "−";
    signs.multSign = "×";
    signs.divSign = "÷";
    MissedExercise missed;
    missed.kind = c.kind;
    missed.ejercicio.fraccionPropuesta1 = c.first;
    missed.ejercicio.fraccionPropuesta2 = c.second;
    missed.ejercicio.signoOperacion = c.sign;
    missed.ejercicio.solution = Solution(c.answer[0], c.answer[1]);

    const WorkedSolution worked = WorkedSolution::For(missed, signs);

    // The whole line is compared, so spacing and brackets count as much as the numbers.
    EXPECT_EQ(worked.Text(), c.steps);
    // Notes are copied into pairs because a vector of pairs can be compared and printed by a
    // single EXPECT_EQ, which also catches a wrong count or order.
    std::vector<std::pair<std::string, int>> notes;
    for (const WorkedSolution::Note& note : worked.notes) {
        notes.emplace_back(note.english, note.number);
    }
    EXPECT_EQ(notes, c.notes);
}

constexpr ActivityKind kSame = ActivityKind::SUMA_Y_RESTA;
// Both fractions are first rewritten over the denominator of the expected answer. For 1/2 + 1/3
// with 5/6 expected, 6 / 2 = 3 and 6 / 3 = 2 give 3/6 + 2/6.
constexpr ActivityKind kDifferent = ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM;

// The two equivalence rows start from the same 2/5 and differ in the answer, so the multiplier has
// to come from there: 4 / 2 = 2 in one, 6 / 2 = 3 in the other. Simplification runs the other way:
// 12 / 2 and 18 / 3 both give the common factor 6. The lambda at the end turns each row's name
// into part of the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, WorkedSolutionTest,
    ::testing::Values(WorkedCase{"SameDenominatorsAdded",
                                 kSame,
                                 {2, 7},
                                 {3, 7},
                                 "+",
                                 {5, 7},
                                 "2/7 + 3/7 = (2 + 3)/7 = 5/7",
                                 {}},
                      WorkedCase{"SameDenominatorsSubtracted",
                                 kSame,
                                 {7, 3},
                                 {2, 3},
                                 "−",
                                 {5, 3},
                                 "7/3 − 2/3 = (7 − 2)/3 = 5/3",
                                 {}},
                      WorkedCase{"TwoPrimeDenominators",
                                 kDifferent,
                                 {1, 2},
                                 {1, 3},
                                 "+",
                                 {5, 6},
                                 "1/2 + 1/3 = 3/6 + 2/6 = 5/6",
                                 {}},
                      WorkedCase{"PrimesSubtracted",
                                 kDifferent,
                                 {5, 3},
                                 {1, 2},
                                 "−",
                                 {7, 6},
                                 "5/3 − 1/2 = 10/6 − 3/6 = 7/6",
                                 {}},
                      WorkedCase{"OneDenominatorAMultiple",
                                 kDifferent,
                                 {9, 4},
                                 {1, 2},
                                 "−",
                                 {7, 4},
                                 "9/4 − 1/2 = 9/4 − 2/4 = 7/4",
                                 {}},
                      // The common denominator is the one the exercise expected, not the least one.
                      WorkedCase{"CommonDenominatorAsExpected",
                                 kDifferent,
                                 {1, 4},
                                 {1, 6},
                                 "+",
                                 {10, 24},
                                 "1/4 + 1/6 = 6/24 + 4/24 = 10/24",
                                 {}},
                      WorkedCase{"Multiplication",
                                 ActivityKind::MULTIPLICA,
                                 {2, 3},
                                 {4, 5},
                                 "×",
                                 {8, 15},
                                 "2/3 × 4/5 = (2 × 4)/(3 × 5) = 8/15",
                                 {}},
                      WorkedCase{"Division",
                                 ActivityKind::DIVIDE,
                                 {2, 3},
                                 {4, 5},
                                 "÷",
                                 {10, 12},
                                 "2/3 ÷ 4/5 = 2/3 × 5/4 = 10/12",
                                 {}},
                      WorkedCase{"Simplification",
                                 ActivityKind::SIMPLIFICA,
                                 {12, 18},
                                 {0, 0},
                                 "¿?",
                                 {2, 3},
                                 "12/18 = (2 × 6)/(3 × 6) = 2/3",
                                 {{"Common factor", 6}}},
                      WorkedCase{"SimplificationUpsideDown",
                                 ActivityKind::SIMPLIFICA,
                                 {35, 14},
                                 {0, 0},
                                 "¿?",
                                 {5, 2},
                                 "35/14 = (5 × 7)/(2 × 7) = 5/2",
                                 {{"Common factor", 7}}},
                      WorkedCase{"Representation",
                                 ActivityKind::REPRESENTA,
                                 {3, 8},
                                 {0, 0},
                                 "¿?",
                                 {3, 8},
                                 "[3 of 8] = 3/8",
                                 {{"Coloured parts", 3}, {"All parts", 8}}},
                      WorkedCase{"EquivalenceDoubled",
                                 ActivityKind::FRACCIONES_EQUIVALENTES,
                                 {2, 5},
                                 {0, 0},
                                 "¿?",
                                 {4, 10},
                                 "2/5 = (2 × 2)/(5 × 2) = 4/10",
                                 {}},
                      WorkedCase{"EquivalenceTripled",
                                 ActivityKind::FRACCIONES_EQUIVALENTES,
                                 {2, 5},
                                 {0, 0},
                                 "¿?",
                                 {6, 15},
                                 "2/5 = (2 × 3)/(5 × 3) = 6/15",
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
