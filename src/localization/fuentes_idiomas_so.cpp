/*
 * Reads the font table from XML into two row lists, one for each kind of label, and searches
 * either list from the front for a language.
 */
#include "localization/fuentes_idiomas_so.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

// A missing array element is a null node without children, so it gives an empty list; a missing
// attribute reads as empty text.
std::vector<FuentesIdiomasSO::FuenteIdioma> ReadRows(const pugi::xml_node& array)
{
    std::vector<FuentesIdiomasSO::FuenteIdioma> rows;
    for (const pugi::xml_node& row : array.children()) {
        rows.push_back({row.attribute("Idioma").value(), row.attribute("Fuente").value()});
    }
    return rows;
}

} // namespace

std::unique_ptr<FuentesIdiomasSO> FuentesIdiomasSO::Load(const std::string& file)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        return nullptr;
    }
    // A well-formed file with another root element is refused like an unreadable one.
    const pugi::xml_node root = document.child("FuentesIdiomasSO");
    if (!root) {
        return nullptr;
    }
    auto table = std::make_unique<FuentesIdiomasSO>();
    table->FuentesIdioma = ReadRows(root.child("FuentesIdioma"));
    table->FuentesIdiomaSDF = ReadRows(root.child("FuentesIdiomaSDF"));
    return table;
}

const std::string* FuentesIdiomasSO::Find(const std::vector<FuenteIdioma>& rows,
                                          const std::string& idioma)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&idioma](const auto& row) { return row.Idioma == idioma; });
    // The pointer leads into the caller's rows and lasts only while they stay unchanged.
    return found == rows.end() ? nullptr : &found->Fuente;
}
