/*
 * Gives the end-to-end tests a fresh folder, the reduced answer to the exercise in a label dump,
 * and integers read back from the game's SQLite preferences. Solve works on labels alone, whereas
 * StoredInt opens the database read-only.
 */
#include "exercise_reader.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <numeric>
#include <unistd.h>

std::filesystem::path FreshFolder(const std::string& name)
{
    auto path = std::filesystem::temp_directory_path() /
                ("fraction-sprint-e2e-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

Answer Solve(const std::map<std::string, std::string>& labels)
{
    // Matches the end of the path, so callers need not know the parents. A missing label fails the
    // test but yields 1, which keeps a denominator from becoming zero.
    auto number = [&](const std::string& suffix) {
        for (const auto& [path, text] : labels) {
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
    // For 1/2 + 1/3 this gives 3 + 2 = 5 over 6. For 1/2 - 1/2 the numerator is 0 and gcd(0, 4) is
    // 4, so the answer becomes 0/1.
    const int numerator = sign == "+" ? a * d + c * b : a * d - c * b;
    const int common = std::gcd(numerator, b * d);
    return {numerator / common, b * d / common};
}

int StoredInt(const std::filesystem::path& database, const std::string& key)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'int'", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // Stays -1 when no row has both this key and the kind 'int'.
    int value = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = std::stoi(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}
