// The font table: which font each language uses for plain labels and which font asset for
// styled labels, so a script the default fonts lack still shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct FuentesIdiomasSO {
    // One row of either array; Fuente is a font asset path relative to the assets folder.
    struct FuenteIdioma {
        std::string Idioma;
        std::string Fuente;
    };

    std::vector<FuenteIdioma> FuentesIdioma;
    std::vector<FuenteIdioma> FuentesIdiomaSDF;

    // Reads the table from an XML file; nullptr when the file is missing or malformed.
    static std::unique_ptr<FuentesIdiomasSO> Load(const std::string& file);
    // The font of the first row for the language, or nullptr.
    static const std::string* Find(const std::vector<FuenteIdioma>& rows,
                                   const std::string& idioma);
};
