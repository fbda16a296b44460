/*
 * Stores an entry's texts as a list in insertion order; Add asks Find first, so a repeated code
 * changes nothing.
 */
#include "localization/localization_string.h"

#include <algorithm>

const std::string* LocalizationString::Find(const std::string& code) const
{
    const auto found = std::find_if(localized.begin(), localized.end(),
                                    [&code](const auto& entry) { return entry.first == code; });
    // Adding another text may move the list and invalidate this pointer.
    return found == localized.end() ? nullptr : &found->second;
}

void LocalizationString::Add(const std::string& code, const std::string& text)
{
    if (!Find(code)) {
        localized.emplace_back(code, text);
    }
}
