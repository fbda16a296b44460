/*
 * Keeps one process-wide separator and works out which one a locale name calls for. The two From
 * functions only return a character; it has to be passed to Set before Get changes.
 */
#include "data/decimal_separator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace {

char& Current()
{
    static char separator = '.';
    return separator;
}

// Languages whose usual locales write a decimal comma.
constexpr auto kCommaLanguages = std::to_array<std::string_view>({
    "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo",
    "fr", "gl", "hr", "hu", "id", "is", "it", "ka", "kk", "lt", "lv", "mk", "nb", "nl",
    "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk",
});

// Countries where a comma language is nonetheless written with a decimal point.
constexpr auto kPointLocales = std::to_array<std::string_view>({
    "de_CH",
    "de_LI",
    "it_CH",
    "es_MX",
    "es_US",
    "es_PR",
    "es_DO",
    "es_GT",
    "es_HN",
    "es_NI",
    "es_PA",
    "es_SV",
});

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& table, std::string_view value)
{
    return std::find(table.begin(), table.end(), value) != table.end();
}

} // namespace

char DecimalSeparator::Get()
{
    return Current();
}

void DecimalSeparator::Set(char separator)
{
    Current() = separator;
}

char DecimalSeparator::FromLocaleName(const std::string& localeName)
{
    std::string_view name = localeName;
    std::string_view locale = name.substr(0, name.find_first_of(".@"));
    std::string_view language = locale.substr(0, locale.find('_'));
    // The country exceptions are matched on the whole locale and win over the language:
    // "es_MX.UTF-8" is cut to "es_MX" and gives '.', while "es_ES" gives ','. "C" is in neither
    // table and gives '.'.
    if (Contains(kPointLocales, locale) || !Contains(kCommaLanguages, language)) {
        return '.';
    }
    return ',';
}

char DecimalSeparator::FromEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset; the first filled one decides, even if it is "C" and
        // LANG names a comma locale.
        if (value && *value) {
            return FromLocaleName(value);
        }
    }
    return '.';
}
