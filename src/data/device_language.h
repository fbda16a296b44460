// Picks the game's first language from the languages the device prefers: the game's own
// two-letter code for the most preferred one, or "en" when the game has no text in it.
#pragma once

#include <string>
#include <vector>

class DeviceLanguage {
public:
    // Looks only at the first locale ("sv_SE" gives "sv", "zh_Hant" gives "ct"); an empty list
    // gives "en".
    static std::string CodeFor(const std::vector<std::string>& preferredLocales);
};
