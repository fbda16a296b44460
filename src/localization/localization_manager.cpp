/*
 * Keeps the current language, both tables and the subscriber list in one shared state behind the
 * static methods. LocalizeString loads the string table on first use and finds entries by their
 * English text; the font lookups load the font table while it is absent. CambiarIdioma sets and
 * stores the language before it calls the subscribers, so their callbacks already read the new
 * one.
 */
#include "localization/localization_manager.h"

#include "data/data_manager.h"
#include "engine/log.h"
#include "localization/fuentes_idiomas_so.h"
#include "localization/string_table_reader.h"

#include <pugixml.hpp>
#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr const char* kStringTablePath = "Idiomas/LanguagesXML";
constexpr const char* kFontTablePath = "Idiomas/FuentesIdiomas";

struct Subscription {
    const void* target;
    LocalizationManager::LocalizeFromLanguageChangeEvent callback;
};

struct State {
    std::string assetsRoot = FS_SOURCE_ASSETS;
    std::string language = LocalizationManager::KeyLanguage;
    // Replaced as a whole on every change, so a raise in progress keeps walking its own copy.
    std::shared_ptr<const std::vector<Subscription>> subscribers =
        std::make_shared<const std::vector<Subscription>>();
    // No value means not loaded yet, while an empty vector means loaded without entries, which is
    // also what a failed load leaves.
    std::optional<std::vector<LocalizationString>> localizationStrings;
    std::unique_ptr<FuentesIdiomasSO> fuentesIdiomasSO;
};

State& GetState()
{
    static State state;
    return state;
}

std::string ResourceFile(const std::string& path)
{
    return GetState().assetsRoot + "/" + path + ".xml";
}

// Does not load anything: before the first Load it gives the empty list, so Save and Export then
// write no entries.
const std::vector<LocalizationString>& Table()
{
    static const std::vector<LocalizationString> none;
    const auto& table = GetState().localizationStrings;
    return table ? *table : none;
}

// An entry without English text cannot be asked for, so the walk passes over it.
const LocalizationString* FindEntry(const std::string& sourceString)
{
    // Entries are tried in table order, so of two with the same English text the first wins.
    for (const LocalizationString& entry : Table()) {
        const std::string* english = entry.Find(LocalizationManager::KeyLanguage);
        if (english && *english == sourceString) {
            return &entry;
        }
    }
    return nullptr;
}

std::string Translate(const std::string& sourceString, const std::string& language)
{
    const LocalizationString* entry = FindEntry(sourceString);
    // A missing entry or a missing language falls back to the source text, but a translation
    // present as an empty string is returned empty; LocalizeString warns about that case.
    const std::string* text = entry ? entry->Find(language) : nullptr;
    return text ? *text : sourceString;
}

const FuentesIdiomasSO* FontTable()
{
    State& state = GetState();
    // A failed load leaves the pointer null, so the next call tries the file again and repeats the
    // warning, unlike the string table, whose failure is remembered as an empty table.
    if (!state.fuentesIdiomasSO) {
        state.fuentesIdiomasSO = FuentesIdiomasSO::Load(ResourceFile(kFontTablePath));
    }
    if (!state.fuentesIdiomasSO) {
        engine::Log::Warning("No se pudo cargar el SO de fuentesIdiomas porque no está en "
                             "Resources/Idiomas/FuentesIdiomas");
    }
    return state.fuentesIdiomasSO.get();
}

std::string CsvField(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        escaped += c;
        if (c == '"') {
            escaped += '"';
        }
    }
    if (text.find_first_of(",\n") != std::string::npos) {
        return '"' + escaped + '"';
    }
    return escaped;
}

std::string CsvLine(const LocalizationString& entry)
{
    const std::string* english = entry.Find(LocalizationManager::KeyLanguage);
    std::string line = CsvField(english ? *english : std::string());
    // Same column order as CsvHeader: English, then AvailableLanguages. A language without text
    // still gets its comma, so later columns stay in place; an entry with only English and French
    // gives the English, an empty field, the French and six more empty fields.
    for (const std::string& code : LocalizationManager::AvailableLanguages) {
        const std::string* text = entry.Find(code);
        line += ',' + (text ? CsvField(*text) : std::string());
    }
    return line + '\n';
}

std::string CsvHeader()
{
    std::string line = LocalizationManager::KeyLanguage;
    for (const std::string& code : LocalizationManager::AvailableLanguages) {
        line += ',' + code;
    }
    return line + '\n';
}

// utf8proc allocates with malloc; the result is copied out and freed at once.
std::string TakeUtf8(utf8proc_uint8_t* buffer)
{
    if (!buffer) {
        return {};
    }
    std::string text(reinterpret_cast<const char*>(buffer));
    std::free(buffer);
    return text;
}

// Keeps the code points outside category Mn. The input must be decomposed already: "é" as one code
// point is a letter and would stay, while "e" followed by U+0301 loses the accent.
std::u32string WithoutNonSpacingMarks(const std::string& decomposed)
{
    std::u32string kept;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(decomposed.data());
    utf8proc_ssize_t offset = 0;
    const auto size = static_cast<utf8proc_ssize_t>(decomposed.size());
    while (offset < size) {
        utf8proc_int32_t codepoint = 0;
        const utf8proc_ssize_t step = utf8proc_iterate(bytes + offset, size - offset, &codepoint);
        // Zero or a negative step means no code point could be decoded; stopping here avoids an
        // endless loop and keeps what was read so far.
        if (step <= 0) {
            break;
        }
        offset += step;
        if (utf8proc_category(codepoint) != UTF8PROC_CATEGORY_MN) {
            kept += static_cast<char32_t>(codepoint);
        }
    }
    return kept;
}

std::string EncodeUtf8(const std::u32string& codepoints)
{
    std::string text;
    for (const char32_t codepoint : codepoints) {
        // UTF-8 needs at most four bytes for a code point; the returned length says how many were
        // written, and there is no terminator.
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t length =
            utf8proc_encode_char(static_cast<utf8proc_int32_t>(codepoint), buffer);
        text.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
    }
    return text;
}

} // namespace

void LocalizationManager::SetAssetsRoot(std::string root)
{
    GetState().assetsRoot = std::move(root);
}

const std::string& LocalizationManager::AssetsRoot()
{
    return GetState().assetsRoot;
}

std::string LocalizationManager::FontTableFile()
{
    return ResourceFile(kFontTablePath);
}

const std::string& LocalizationManager::Language()
{
    return GetState().language;
}

void LocalizationManager::SetLanguage(const std::string& value)
{
    std::string& language = GetState().language;
    if (value != language && IsAccepted(value)) {
        language = value;
    }
}

void LocalizationManager::CambiarIdioma(const std::string& idioma)
{
    SetLanguage(idioma);
    DataManager::SetIdioma(idioma);
    // Copies the shared pointer rather than referring to it: a callback that subscribes or
    // unsubscribes replaces the list in the state, and this copy keeps the one being walked alive.
    const auto subscribers = GetState().subscribers;
    for (const Subscription& subscription : *subscribers) {
        subscription.callback("");
    }
}

void LocalizationManager::OnRuntimeMethodLoad()
{
    // Goes through CambiarIdioma rather than SetLanguage so that labels already subscribed are
    // translated again.
    CambiarIdioma(DataManager::Idioma());
}

std::string LocalizationManager::LocalizeString(const std::string& sourceString)
{
    // Comes before the English shortcut, so the first call reads the table even when no
    // translation is needed.
    if (!GetState().localizationStrings) {
        Load(kStringTablePath);
    }
    const std::string& language = Language();
    if (language == KeyLanguage) {
        return sourceString;
    }
    std::string result = Translate(sourceString, language);
    if (result.empty()) {
        engine::Log::Warning("unable to tocalize \"" + sourceString + "\" in " + language);
    }
    return result;
}

const std::string* LocalizationManager::ObtenerFuente()
{
    const FuentesIdiomasSO* table = FontTable();
    // The result points into the font table held by the state, so it must not be kept past
    // ResetForTests.
    return table ? FuentesIdiomasSO::Find(table->FuentesIdioma, Language()) : nullptr;
}

const std::string* LocalizationManager::ObtenerFuenteSDF()
{
    const FuentesIdiomasSO* table = FontTable();
    return table ? FuentesIdiomasSO::Find(table->FuentesIdiomaSDF, Language()) : nullptr;
}

void LocalizationManager::Subscribe(const void* target, LocalizeFromLanguageChangeEvent callback)
{
    auto& subscribers = GetState().subscribers;
    auto changed = std::make_shared<std::vector<Subscription>>(*subscribers);
    changed->push_back({target, std::move(callback)});
    subscribers = std::move(changed);
}

void LocalizationManager::Unsubscribe(const void* target)
{
    auto& subscribers = GetState().subscribers;
    // Searches from the back to find the target's latest subscription.
    const auto latest =
        std::find_if(subscribers->rbegin(), subscribers->rend(),
                     [target](const auto& entry) { return entry.target == target; });
    if (latest == subscribers->rend()) {
        return;
    }
    auto changed = std::make_shared<std::vector<Subscription>>(*subscribers);
    // Turns the reverse iterator into an index that also fits the copy, which has the same order.
    // For targets A, B, A and a search for A, base() is position 3, prev gives 2, and the last A
    // is erased while the first stays.
    changed->erase(changed->begin() + (std::prev(latest.base()) - subscribers->begin()));
    subscribers = std::move(changed);
}

void LocalizationManager::Load(const std::string& path)
{
    // Stores an empty table on failure, so LocalizeString does not read the file again for each
    // text and falls back to the source texts.
    GetState().localizationStrings =
        StringTableReader::ReadFile(ResourceFile(path)).value_or(std::vector<LocalizationString>());
}

void LocalizationManager::Save(const std::string& path)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Cadenas");
    for (const LocalizationString& entry : Table()) {
        // The reader searches for this element name at any depth, so the shared constant, not the
        // root's name, is what lets a saved table load again.
        pugi::xml_node element = root.append_child(StringTableReader::EntryElement);
        for (const auto& [code, text] : entry.localized) {
            element.append_attribute(code.c_str()).set_value(text.c_str());
        }
    }
    if (!document.save_file(path.c_str(), "    ", pugi::format_default, pugi::encoding_utf8)) {
        engine::Log::Error("string table could not be saved to " + path);
    }
}

void LocalizationManager::Export(const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << CsvHeader();
    for (const LocalizationString& entry : Table()) {
        out << CsvLine(entry);
    }
    // A stream that could not be opened stays failed through the writes, so this check covers the
    // opening too.
    if (!out) {
        engine::Log::Error("string table could not be exported to " + path);
    }
}

std::string LocalizationManager::RemoveDiacritics(const std::string& text)
{
    utf8proc_uint8_t* decomposed = nullptr;
    // Decomposing splits accented letters into base and marks so that the marks can be dropped:
    // "Canción" becomes "Cancion", and the Russian "й" becomes "и". With NULLTERM the length 0 is
    // ignored and the text is read up to its terminator. Text that cannot be mapped comes back
    // unchanged.
    if (utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()), 0, &decomposed,
                     static_cast<utf8proc_option_t>(UTF8PROC_NULLTERM | UTF8PROC_STABLE |
                                                    UTF8PROC_DECOMPOSE)) < 0) {
        return text;
    }
    const std::string stripped = EncodeUtf8(WithoutNonSpacingMarks(TakeUtf8(decomposed)));
    // Composes again what was split but not dropped, such as Hangul syllables, whose parts are not
    // non-spacing marks.
    return TakeUtf8(utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(stripped.c_str())));
}

void LocalizationManager::ResetForTests()
{
    // Drops the subscribers without telling them, and frees both tables.
    GetState() = State();
}
