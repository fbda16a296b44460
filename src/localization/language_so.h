// One language the player can choose: its code and the flag that stands for it.
#pragma once

#include <string>

struct LanguageSO {
    // A code the string tables accept ("sv").
    std::string langCode;
    // The flag picture, a path under assets/.
    std::string langFlagSprite;
};
