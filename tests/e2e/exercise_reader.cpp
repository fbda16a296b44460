/*
 * Works out answers from what the screen shows, so that the tests need no access to the game's own
 * solution. Solve reads a map of labels and returns a reduced fraction to be typed in; SolveChoice
 * reads a Screen and returns a possibly unreduced one, which OptionWorth matches to a button by
 * value. A missing label is reported as a test failure and replaced by 1, so the arithmetic can go
 * on. StoredInt and ReadAll look at the files a game leaves behind.
 */
#include "exercise_reader.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Answer Solve(const std::map<std::string, std::string>& labels)
{
    auto number = [&](const std::string& suffix) {
        for (const auto& [path, text] : labels) {
            // Matching by the end of the path lets the lookup work wherever the exercise sits in
            // the object tree; the first match in path order wins.
            if (path.ends_with(suffix)) {
                return std::stoi(text);
            }
        }
        ADD_FAILURE() << "nothing shown at " << suffix;
        return 1;
    };
    const int a = number("frac1/numerador"), b = number("frac1/denominador");
    const int c = number("frac2/numerador"), d = number("frac2/denominador");
    std::string sign;
    for (const auto& [path, text] : labels) {
        if (path.ends_with("/signo")) {
            sign = text;
        }
    }
    const int numerator = sign == "+" ? a * d + c * b : a * d - c * b;
    // For 1/2 + 1/4 the numerator is 6 over 8, the divisor 2 and the answer 3/4. A difference of
    // zero gives gcd(0, b * d) = b * d, hence 0/1. The gcd is never negative, so a negative result
    // keeps its sign in the numerator.
    const int common = std::gcd(numerator, b * d);
    return {numerator / common, b * d / common};
}

namespace {

int Number(const Screen& screen, const std::string& suffix)
{
    const std::string text = screen.Text(suffix);
    if (text.empty()) {
        ADD_FAILURE() << "nothing shown at " << suffix;
        return 1;
    }
    return std::stoi(text);
}

Answer Shown(const Screen& screen, const std::string& fraction)
{
    return {Number(screen, fraction + "/numerador"), Number(screen, fraction + "/denominador")};
}

// Parts shown, and parts filled, of the multiple-choice screen's bar.
Answer ReadBar(const Screen& screen)
{
    const std::regex division(".*activity_representaV2/fractionBar/division[0-9]+(/fill)?");
    Answer parts{0, 0};
    for (const std::string& path : screen.active) {
        std::smatch match;
        // The whole path must match, so deeper children are not counted. A bar of four parts with
        // three filled has four plain paths and three ending in /fill, which gives 3/4.
        if (std::regex_match(path, match, division)) {
            (match[1].matched ? parts.numerator : parts.denominator) += 1;
        }
    }
    return parts;
}

// Results stay unreduced: 1/2 divided by 3/4 gives 4/6. Any sign other than the three tested for
// is taken as minus.
Answer Operate(const std::string& sign, Answer first, Answer second)
{
    const auto [a, b] = first;
    const auto [c, d] = second;
    if (sign == "\u00d7") {
        return {a * c, b * d};
    }
    if (sign == "\u00f7") {
        return {a * d, b * c};
    }
    return sign == "+" ? Answer{a * d + c * b, b * d} : Answer{a * d - c * b, b * d};
}

} // namespace

Answer SolveChoice(const std::string& kind, const Screen& screen)
{
    if (kind == "REPRESENTA") {
        return ReadBar(screen);
    }
    // For this kind and the next, the right option has the same value as the fraction in the
    // question, so that fraction is itself the answer.
    if (kind == "FRACCIONES_EQUIVALENTES") {
        return Shown(screen, "activity_fracciones_equivalentesV2/fraction");
    }
    if (kind == "SIMPLIFICA") {
        return Shown(screen, "activity_simplificaV2/frac");
    }
    return Operate(screen.Text("activity_operacionV2/signo"),
                   Shown(screen, "activity_operacionV2/frac1"),
                   Shown(screen, "activity_operacionV2/frac2"));
}

int OptionWorth(const Screen& screen, Answer answer)
{
    for (int i = 0; i < 4; ++i) {
        const Answer shown = Shown(screen, "op_manager/option" + std::to_string(i) + "/fraction");
        // Cross-multiplied, so equal values match in any form without rounding: 2/4 against 1/2
        // compares 2 * 2 with 1 * 4.
        if (static_cast<long>(shown.numerator) * answer.denominator ==
            static_cast<long>(answer.numerator) * shown.denominator) {
            return i;
        }
    }
    return -1;
}

int StoredInt(const std::filesystem::path& database, const std::string& key)
{
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file, so a game that stored nothing fails here
    // instead of leaving an empty database.
    EXPECT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'int'", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    int value = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is converted before the statement is finalized.
        value = std::stoi(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    // Comes before the close, because sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}
