/*
 * Linear search by code; the returned pointer points into the list, so changing the list can
 * invalidate it.
 */
#include "localization/language_list_so.h"

#include <algorithm>

const LanguageSO* LanguageListSO::GetLanguageSOFromCode(const std::string& langCode) const
{
    const auto found = std::ranges::find(list, langCode, &LanguageSO::langCode);
    return found == list.end() ? nullptr : &*found;
}
