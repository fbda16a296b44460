/*
 * Reads a table that maps languages to fonts from an XML file, in two parallel arrays, and answers
 * questions about it. Read does the work and returns either a complete table or a text saying what
 * is wrong; Load wraps it for callers that need only the table. The remaining methods search the
 * rows in memory and never touch the file.
 */
#include "localization/fuentes_idiomas_so.h"

#include "engine/asset_file.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

// The order must match targets in Read, which pairs the two lists by index.
constexpr const char* kArrays[] = {"FuentesIdioma", "FuentesIdiomaSDF"};

// The rows of one array, or the problem with them.
std::variant<std::vector<FuentesIdiomasSO::FuenteIdioma>, std::string>
ReadRows(const pugi::xml_node& root, const char* arrayName)
{
    // A missing array gives a null node without children, so it ends in the same "no rows" error
    // as an empty one.
    const pugi::xml_node array = root.child(arrayName);
    std::vector<FuentesIdiomasSO::FuenteIdioma> rows;
    for (const pugi::xml_node& row : array.children()) {
        // Any element counts as a row, whatever its name; other nodes are passed over.
        if (row.type() != pugi::node_element) {
            continue;
        }
        FuentesIdiomasSO::FuenteIdioma read{row.attribute("Idioma").value(),
                                            row.attribute("Fuente").value()};
        if (read.Idioma.empty() || read.Fuente.empty()) {
            // Reading stops at the first bad row, so the count of good rows plus one is its
            // position: after two good rows the message says row 3.
            return std::string(arrayName) + " row " + std::to_string(rows.size() + 1) +
                   " needs both Idioma and Fuente";
        }
        rows.push_back(std::move(read));
    }
    if (rows.empty()) {
        return std::string("no rows in <") + arrayName + ">";
    }
    return rows;
}

} // namespace

std::variant<std::unique_ptr<FuentesIdiomasSO>, std::string>
FuentesIdiomasSO::Read(const std::string& file)
{
    if (const std::optional<std::string> problem = engine::AssetFile::Problem(file)) {
        return *problem;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        return "malformed XML at offset " + std::to_string(parsed.offset) + ": " +
               parsed.description();
    }
    const pugi::xml_node root = document.child("FuentesIdiomasSO");
    if (!root) {
        return std::string("the root element must be <FuentesIdiomasSO>");
    }
    // The table is local until both arrays are read, so a problem in the second discards the first
    // as well.
    auto table = std::make_unique<FuentesIdiomasSO>();
    std::vector<FuenteIdioma>* targets[] = {&table->FuentesIdioma, &table->FuentesIdiomaSDF};
    for (std::size_t i = 0; i < std::size(kArrays); ++i) {
        auto rows = ReadRows(root, kArrays[i]);
        if (auto* problem = std::get_if<std::string>(&rows)) {
            return *problem;
        }
        *targets[i] = std::move(std::get<std::vector<FuenteIdioma>>(rows));
    }
    return table;
}

// The problem text is dropped here; a caller that wants to report it must use Read.
std::unique_ptr<FuentesIdiomasSO> FuentesIdiomasSO::Load(const std::string& file)
{
    auto read = Read(file);
    auto* table = std::get_if<std::unique_ptr<FuentesIdiomasSO>>(&read);
    return table ? std::move(*table) : nullptr;
}

// When a language appears twice the first row wins. The pointer leads into rows and holds only
// while that vector is unchanged.
const std::string* FuentesIdiomasSO::Find(const std::vector<FuenteIdioma>& rows,
                                          const std::string& idioma)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&idioma](const auto& row) { return row.Idioma == idioma; });
    return found == rows.end() ? nullptr : &found->Fuente;
}

std::optional<std::string>
FuentesIdiomasSO::LanguageWithoutFont(const std::vector<std::string>& languages) const
{
    for (const std::string& language : languages) {
        // A language needs a row in both arrays. The first that lacks either is returned, and an
        // empty list gives nullopt.
        if (!Find(FuentesIdioma, language) || !Find(FuentesIdiomaSDF, language)) {
            return language;
        }
    }
    return std::nullopt;
}

// Each font appears once, in order of first appearance, with the rows of FuentesIdioma before
// those of FuentesIdiomaSDF.
std::vector<std::string> FuentesIdiomasSO::Fonts() const
{
    std::vector<std::string> fonts;
    for (const auto* rows : {&FuentesIdioma, &FuentesIdiomaSDF}) {
        for (const FuenteIdioma& row : *rows) {
            if (std::find(fonts.begin(), fonts.end(), row.Fuente) == fonts.end()) {
                fonts.push_back(row.Fuente);
            }
        }
    }
    return fonts;
}
