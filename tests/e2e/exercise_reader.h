// What the end-to-end tests share about a played game: its files read back, the answer to the
// exercise on screen worked out from a dump, and the integers the game stored.
#pragma once

#include "lockstep_game.h"
#include "scratch_folder.h"

#include <filesystem>
#include <map>
#include <string>

struct Answer {
    int numerator;
    int denominator;
};

// The whole file as text; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& file);

// Works the answer out from the labels the screen shows, as a child would.
Answer Solve(const std::map<std::string, std::string>& labels);

// The value of the right answer to the multiple-choice exercise of `kind` on screen, worked out
// from its question as a child would (not necessarily reduced).
Answer SolveChoice(const std::string& kind, const Screen& screen);

// The place of the answer button worth `answer`, or -1 when none is.
int OptionWorth(const Screen& screen, Answer answer);

// The integer preference stored under `key`; -1 when there is none.
int StoredInt(const std::filesystem::path& database, const std::string& key);
