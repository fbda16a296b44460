// The font table: which font each language uses for plain labels and which font asset for
// styled labels, so a script the default fonts lack still shows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct FuentesIdiomasSO {
    // One row of either array; Fuente is a font asset path relative to the assets folder.
    struct FuenteIdioma {
        std::string Idioma;
        std::string Fuente;
    };

    std::vector<FuenteIdioma> FuentesIdioma;
    std::vector<FuenteIdioma> FuentesIdiomaSDF;

    // Reads the table from an XML file: the table, or what is wrong with it (not a regular file,
    // malformed XML, another root, an array missing or empty, a row without its language or font).
    static std::variant<std::unique_ptr<FuentesIdiomasSO>, std::string>
    Read(const std::string& file);
    // Read, with nullptr for any problem.
    static std::unique_ptr<FuentesIdiomasSO> Load(const std::string& file);
    // The font of the first row for the language, or nullptr.
    static const std::string* Find(const std::vector<FuenteIdioma>& rows,
                                   const std::string& idioma);

    // The first of the languages that one of the arrays gives no font, or nullopt.
    std::optional<std::string> LanguageWithoutFont(const std::vector<std::string>& languages) const;
    // Every font the table names, each once, in the order of the rows.
    std::vector<std::string> Fonts() const;
};
