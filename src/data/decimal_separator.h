// The decimal separator of the user's locale, as the checksums of stored floats spell numbers.
// It is one plain setting rather than the C library's locale: a fresh machine may have no locale
// but C installed, and setlocale would also change how every data file is parsed.
#pragma once

#include <string>

class DecimalSeparator {
public:
    // '.' until the application sets it.
    static char Get();
    static void Set(char separator);

    // The separator of a POSIX locale name such as "de_DE.UTF-8" (','), "en_GB" or "C" ('.').
    static char FromLocaleName(const std::string& localeName);
    // The separator of the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty.
    static char FromEnvironment();
};
