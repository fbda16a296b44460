// One entry of the string table: the same text in each language that has it, keyed by the
// English text.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct LocalizationString {
    // Language code and text, in the order the resource wrote them; at most one text per code.
    std::vector<std::pair<std::string, std::string>> localized;

    // The text in that language, or nullptr when the entry has none.
    const std::string* Find(const std::string& code) const;
    // Keeps the first text given for a code, as a duplicate attribute cannot override it.
    void Add(const std::string& code, const std::string& text);
};
