#include "localization/string_table_reader.h"

#include "engine/asset_file.h"
#include "engine/log.h"
#include "localization/localization_manager.h"

#include <pugixml.hpp>

#include <cstdio>
#include <memory>

namespace {

// Whitespace inside an attribute is kept as written (a literal line feed stays a line feed, a
// tab stays a tab); only the XML line-end rule still turns a written CR LF into one line feed.
constexpr unsigned kParseFlags = pugi::parse_default & ~pugi::parse_wconv_attribute;

LocalizationString ReadEntry(const pugi::xml_node& element)
{
    LocalizationString entry;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        if (LocalizationManager::IsAccepted(attribute.name())) {
            entry.Add(attribute.name(), attribute.value());
        }
    }
    return entry;
}

std::vector<LocalizationString> ReadEntries(const pugi::xml_document& document)
{
    std::vector<LocalizationString> entries;
    const std::string query = std::string("//") + StringTableReader::EntryElement;
    for (const pugi::xpath_node& found : document.select_nodes(query.c_str())) {
        entries.push_back(ReadEntry(found.node()));
        if (!entries.back().Find(LocalizationManager::KeyLanguage)) {
            engine::Log::Warning("string table entry " + std::to_string(entries.size()) +
                                 " has no \"en\" text; lookups skip it");
        }
    }
    return entries;
}

std::nullopt_t Unreadable(const std::string& origin, const pugi::xml_parse_result& result)
{
    engine::Log::Error("string table " + origin + " could not be read (" + result.description() +
                       "); texts stay in English");
    return std::nullopt;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whole-file bytes through stdio, which reports a failed read instead of throwing; the status
// is pugixml's own, so a missing file is described as its file loader describes it.
pugi::xml_parse_status ReadBytes(const std::string& file, std::string& bytes)
{
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        return pugi::status_file_not_found;
    }
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, in.get())) {
        bytes.append(buffer, count);
    }
    return std::ferror(in.get()) ? pugi::status_io_error : pugi::status_ok;
}

} // namespace

std::optional<std::vector<LocalizationString>> StringTableReader::Read(std::string_view text,
                                                                       const std::string& origin)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), kParseFlags);
    if (!parsed) {
        return Unreadable(origin, parsed);
    }
    return ReadEntries(document);
}

std::optional<std::vector<LocalizationString>> StringTableReader::ReadFile(const std::string& file)
{
    if (const std::optional<std::string> problem = engine::AssetFile::Problem(file)) {
        engine::Log::Error("string table " + file + " could not be read (" + *problem +
                           "); texts stay in English");
        return std::nullopt;
    }
    std::string bytes;
    pugi::xml_parse_result loaded;
    loaded.status = ReadBytes(file, bytes);
    if (!loaded) {
        return Unreadable(file, loaded);
    }
    return Read(bytes, file);
}
