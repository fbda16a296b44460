// One language the player can pick: the code the string tables know it by and its flag.
#pragma once

#include <string>

struct LanguageSO {
    std::string langCode;
    // Asset path of the flag picture, relative to assets/.
    std::string langFlagSprite;
};
