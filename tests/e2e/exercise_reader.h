// What the end-to-end tests share about a played game: a clean data folder per test, the answer
// to the exercise on screen worked out from a dump, and the integers the game stored.
#pragma once

#include <filesystem>
#include <map>
#include <string>

struct Answer {
    int numerator;
    int denominator;
};

// An empty folder under the system's temporary folder, unique to this test process.
std::filesystem::path FreshFolder(const std::string& name);

// Works the answer out from the labels the screen shows, as a child would.
Answer Solve(const std::map<std::string, std::string>& labels);

// The integer preference stored under `key`; -1 when there is none.
int StoredInt(const std::filesystem::path& database, const std::string& key);
