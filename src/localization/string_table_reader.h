// Turns the string table's XML into its entries. Kept apart from the manager so the same parse
// runs on bytes in memory: the fuzzer and the corpus test feed it without touching files.
#pragma once

#include "localization/localization_string.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringTableReader {
public:
    static constexpr const char* EntryElement = "Cadena";

    // One entry per entry element at any depth, in document order, holding the texts of the
    // accepted language codes; an entry without English still counts and is logged. None, with
    // an error line naming origin, when the text is not well-formed XML.
    static std::optional<std::vector<LocalizationString>> Read(std::string_view text,
                                                               const std::string& origin);
    // The same for a file; one that cannot be opened or read gets the same error line.
    static std::optional<std::vector<LocalizationString>> ReadFile(const std::string& file);
};
