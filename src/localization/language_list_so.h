// The languages the language panel offers, in the order it shows them.
#pragma once

#include "localization/language_so.h"

#include <string>
#include <vector>

struct LanguageListSO {
    std::vector<LanguageSO> list;

    // The first entry with exactly this code, or none.
    const LanguageSO* GetLanguageSOFromCode(const std::string& langCode) const;
};
