#include "localization/language_list_so.h"

#include <algorithm>

const LanguageSO* LanguageListSO::GetLanguageSOFromCode(const std::string& langCode) const
{
    const auto found = std::find_if(list.begin(), list.end(), [&langCode](const LanguageSO& entry) {
        return entry.langCode == langCode;
    });
    return found == list.end() ? nullptr : &*found;
}
