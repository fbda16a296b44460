// The single source of translated text and of the current language. English source texts are
// the lookup keys, so a screen carries its English wording and asks for the translation.
#pragma once

#include <string>

class LocalizationManager {
public:
    static inline const std::string KeyLanguage = "en";

    static const std::string& Language() { return language; }
    // The translation of an English source text into the current language; the source text
    // itself while no table holds one.
    static std::string LocalizeString(const std::string& sourceString);
    // The font asset that styled labels use in the current language, or none to keep the
    // label's own.
    static const std::string* ObtenerFuenteSDF();

private:
    static inline std::string language = KeyLanguage;
};
