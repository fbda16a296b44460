// The music tracks the game can ask for. Scene controllers name a track by identifier and the
// audio manager finds the source registered for it; log lines spell an identifier by its name.
#pragma once

#include <cstddef>

enum class PossibleMusics { MENU = 0, ACTIVITY = 1, FANFARE_ACTIVITY = 2 };

inline constexpr std::size_t kPossibleMusicsCount = 3;

// The member name ("MENU"); "" for a value outside the enumeration.
const char* PossibleMusicsName(PossibleMusics music);
