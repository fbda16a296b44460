// The single source of translated text and of the current language. English source texts are
// the lookup keys, so a screen carries its English wording and asks for the translation; labels
// subscribe to the language-change event so a change re-translates everything on screen at once.
#pragma once

#include "localization/localization_string.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class LocalizationManager {
public:
    using LocalizeFromLanguageChangeEvent = std::function<void(const std::string& cadena)>;

    static inline const std::string KeyLanguage = "en";
    static inline const std::vector<std::string> AvailableLanguages = {"es", "fr", "pt", "it",
                                                                       "de", "sv", "ru", "cs"};

    // English or one of the available codes: what SetLanguage takes and a table entry keeps.
    // Inline, so the string table reader can use it without linking the manager.
    static bool IsAccepted(const std::string& code)
    {
        const auto& available = AvailableLanguages;
        return code == KeyLanguage ||
               std::find(available.begin(), available.end(), code) != available.end();
    }

    // Resource paths are files "<root>/<path>.xml"; the root starts as the source assets folder.
    static void SetAssetsRoot(std::string root);
    static const std::string& AssetsRoot();
    // The font table's file under the assets root, for start-up to check.
    static std::string FontTableFile();

    static const std::string& Language();
    // Takes only an accepted code that differs from the current one; neither stores nor notifies.
    static void SetLanguage(const std::string& value);
    // The one way to change language: applies the code if accepted, stores it as given, and
    // tells every subscriber, also when nothing changed.
    static void CambiarIdioma(const std::string& idioma);
    // Start-up hook, once the first scene is up: re-applies the stored language.
    static void OnRuntimeMethodLoad();

    // The translation of an English source text into the current language; the source text
    // itself when the table has none.
    static std::string LocalizeString(const std::string& sourceString);
    // The font plain labels use in the current language, relative to the assets folder, or
    // nullptr to keep the label's own.
    static const std::string* ObtenerFuente();
    // The font asset styled labels use in the current language, relative to the assets folder,
    // or nullptr to keep the label's own.
    static const std::string* ObtenerFuenteSDF();

    // A target may subscribe more than once; each Unsubscribe removes its latest subscription.
    static void Subscribe(const void* target, LocalizeFromLanguageChangeEvent callback);
    static void Unsubscribe(const void* target);

    // Rebuilds the string table from a resource path.
    static void Load(const std::string& path);
    // Authoring tools: write the table to a file path, as XML that Load reads back or as
    // comma-separated text for translators.
    static void Save(const std::string& path);
    static void Export(const std::string& path);

    static std::string RemoveDiacritics(const std::string& text);

    // Back to the state of first use: English, no tables, no subscribers, the source assets.
    static void ResetForTests();
};
