/*
 * Spells a track identifier as text by using its numeric value as the position in a table.
 */
#include "presentation/possible_musics.h"

#include <array>

namespace {

constexpr std::array<const char*, kPossibleMusicsCount> kNames = {"MENU", "ACTIVITY",
                                                                  "FANFARE_ACTIVITY"};
static_assert(kNames.size() == static_cast<std::size_t>(PossibleMusics::FANFARE_ACTIVITY) + 1);

} // namespace

const char* PossibleMusicsName(PossibleMusics music)
{
    const auto index = static_cast<std::size_t>(music);
    // A negative value becomes a huge index in the unsigned cast, so this one comparison rejects
    // it too.
    return index < kNames.size() ? kNames[index] : "";
}
