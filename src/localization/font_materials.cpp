/*
 * Loads the styled-text looks from XML into one library shared by the whole program and answers
 * lookups by path or by font and effect. Load reads each file into a local list through ReadFile
 * and ReadLook, lets CheckTwins compare the fonts with each other, and replaces the library only
 * when all of that succeeded. Find and FindLook go through Looks, which loads the records on first
 * use. The library has no lock, so calls from several threads need their own ordering.
 */
#include "localization/font_materials.h"

#include "engine/log.h"
#include "exercises/tuning_record_reader.h"
#include "localization/localization_manager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The font is the path as its file gives it, and FindLook compares it as a whole; AssetName of
// that path begins the material's name.
struct Look {
    std::string font;
    engine::StyledTextMaterial material;
};

// loaded means that loading has been tried or has succeeded, so it can be true while looks is
// empty.
struct Library {
    bool loaded = false;
    std::vector<Look> looks;
};

// Find and FindLook hand out pointers into looks. They hold until the next successful Load or
// ResetForTests replaces the vector.
Library& GetLibrary()
{
    static Library library;
    return library;
}

// The largest effectSize a record may give, itself included.
constexpr int kLargestEffect = 64;

std::optional<engine::TextMaterial> ParseEffect(const std::string& text)
{
    static const std::pair<const char*, engine::TextMaterial> kEffects[] = {
        {"Plain", engine::TextMaterial::Plain},
        {"Outline", engine::TextMaterial::Outline},
        {"Shadow", engine::TextMaterial::Shadow}};
    // The match is exact, so "outline" in small letters is refused.
    for (const auto& [name, effect] : kEffects) {
        if (text == name) {
            return effect;
        }
    }
    return std::nullopt;
}

std::optional<engine::Color> ParseRgb(const std::string& text)
{
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, rgb, 16);
    // The length test is needed because from_chars would also take a shorter number such as "FF".
    // A "0x" prefix fails too, since parsing stops at the x. "FF8000" passes and gives the value
    // 0xFF8000.
    if (text.size() != 6 || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return engine::Color::FromRgb(rgb);
}

// One <Material>: a Plain look has no colour or width; the others need both.
Look ReadLook(const pugi::xml_node node, const std::string& font, std::string& error)
{
    Look look{font, {}};
    TuningRecordReader reader(
        node, "Material \"" + std::string(node.attribute("name").value()) + "\"", error);
    reader.RejectUnknown({"name", "effect", "effectColor", "effectSize"}, {});
    look.material.name = reader.Text("name");
    const std::string assetName = FontMaterials::AssetName(font);
    // CheckTwins cuts this prefix off by its length, and substr throws when the name is shorter
    // than that, so names that break the rule must be stopped here.
    if (!look.material.name.starts_with(assetName)) {
        reader.Fail("name", "must begin with the font's name " + assetName);
    }
    // A missing effect reads as "" and matches nothing; the second Fail is then dropped and
    // "missing attribute" stays the message.
    const std::optional<engine::TextMaterial> effect = ParseEffect(reader.Text("effect"));
    if (!effect) {
        reader.Fail("effect", "must be Plain, Outline or Shadow");
        return look;
    }
    look.material.effect = *effect;
    if (*effect == engine::TextMaterial::Plain) {
        look.material.effectSize = 0;
        return look;
    }
    const std::optional<engine::Color> color = ParseRgb(reader.Text("effectColor"));
    if (!color) {
        reader.Fail("effectColor", "must be six hexadecimal digits (RRGGBB)");
    }
    // After a bad colour the default fills in, so reading can go on; Load discards the look
    // because error is set.
    look.material.effectColor = color.value_or(engine::Color{});
    look.material.effectSize = reader.Int("effectSize");
    if (look.material.effectSize < 1 || look.material.effectSize > kLargestEffect) {
        reader.Fail("effectSize", "must be from 1 to " + std::to_string(kLargestEffect));
    }
    return look;
}

// One file: the looks of the font it names, which it returns.
std::string ReadFile(const std::filesystem::path& file, const std::filesystem::path& assetsDir,
                     std::vector<Look>& looks, std::string& error)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        error = parsed.description();
        return {};
    }
    TuningRecordReader reader(document.child("Materials"), "Materials", error);
    if (!document.child("Materials")) {
        reader.Fail("", "missing root element");
        return {};
    }
    reader.RejectUnknown({"font"}, {"Material"});
    const std::string font = reader.Text("font");
    // An empty font has already failed in Text. Joined to assetsDir it would name the folder
    // itself, so the check is skipped.
    if (!font.empty() && !std::filesystem::is_regular_file(assetsDir / font)) {
        reader.Fail("font", "no such font " + font);
    }
    for (const pugi::xml_node node : document.child("Materials").children("Material")) {
        // Looks are appended even when error is set; Load returns before using them.
        looks.push_back(ReadLook(node, font, error));
    }
    return font;
}

// Every suffix one font has, every font has; names are unique.
std::string CheckTwins(const std::vector<Look>& looks, const std::vector<std::string>& fonts)
{
    std::map<std::string, std::set<std::string>> suffixesByFont;
    for (const std::string& font : fonts) {
        // Creates an empty set for each font, so that a font whose file has no Material is still
        // compared with the others. Files naming the same font share one set.
        suffixesByFont[font];
    }
    std::set<std::string> suffixes;
    std::set<std::string> names;
    for (const Look& look : looks) {
        if (!names.insert(look.material.name).second) {
            return "Material \"" + look.material.name + "\" appears twice";
        }
        // The suffix keeps its leading space. With "A Title" and "A Body" for A.ttf but only "B
        // Title" for B.ttf, " Body" is missing from the second set and the message asks for "B
        // Body".
        const std::string suffix =
            look.material.name.substr(FontMaterials::AssetName(look.font).size());
        suffixesByFont[look.font].insert(suffix);
        suffixes.insert(suffix);
    }
    for (const auto& [font, own] : suffixesByFont) {
        for (const std::string& suffix : suffixes) {
            if (!own.count(suffix)) {
                return "no Material \"" + FontMaterials::AssetName(font) + suffix + "\" for " +
                       font + ", which every styled font needs";
            }
        }
    }
    return {};
}

std::vector<std::filesystem::path> RecordFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and Load reports that there are no records.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".xml") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting fixes which file's error is reported first and which
    // look comes first in a search.
    std::sort(files.begin(), files.end());
    return files;
}

const std::vector<Look>& Looks()
{
    Library& library = GetLibrary();
    if (!library.loaded) {
        // Set before loading, so a failed load is logged once and not tried again at each lookup;
        // the lookups then find no looks.
        library.loaded = true;
        if (const std::string error = FontMaterials::Load(LocalizationManager::AssetsRoot());
            !error.empty()) {
            engine::Log::Error(error);
        }
    }
    return library.looks;
}

} // namespace

std::string FontMaterials::Load(const std::filesystem::path& assetsDir)
{
    const std::filesystem::path folder = assetsDir / kFolder;
    const std::vector<std::filesystem::path> files = RecordFiles(folder);
    if (files.empty()) {
        return folder.string() + ": no material records";
    }
    std::vector<Look> looks;
    std::vector<std::string> fonts;
    for (const std::filesystem::path& file : files) {
        // A fresh text for each file, so the message can be tied to the file it came from.
        std::string error;
        fonts.push_back(ReadFile(file, assetsDir, looks, error));
        if (!error.empty()) {
            return file.string() + ": " + error;
        }
    }
    if (std::string error = CheckTwins(looks, fonts); !error.empty()) {
        return folder.string() + ": " + error;
    }
    // The only place that publishes looks, after the last check; the returns above leave the old
    // library untouched.
    GetLibrary() = {true, std::move(looks)};
    return {};
}

const engine::StyledTextMaterial* FontMaterials::Find(const std::string& path)
{
    const std::string prefix = std::string(kFolder) + "/";
    // Other paths leave here, before Looks, and so do not trigger loading.
    if (!path.starts_with(prefix)) {
        return nullptr;
    }
    const std::string name = path.substr(prefix.size());
    for (const Look& look : Looks()) {
        if (look.material.name == name) {
            return &look.material;
        }
    }
    return nullptr;
}

const engine::StyledTextMaterial* FontMaterials::FindLook(const std::string& font,
                                                          engine::TextMaterial effect,
                                                          engine::Color color, int size)
{
    const bool draws = effect != engine::TextMaterial::Plain;
    for (const Look& look : Looks()) {
        const engine::StyledTextMaterial& m = look.material;
        // Colour and width must match exactly; there is no nearest look. For Plain they are
        // ignored, and the first Plain look of the font is returned.
        if (look.font == font && m.effect == effect &&
            (!draws || (m.effectColor == color && m.effectSize == size))) {
            return &m;
        }
    }
    return nullptr;
}

// Drops folders and the last extension: "Fonts/Andika-Bold.ttf" gives "Andika-Bold".
std::string FontMaterials::AssetName(const std::string& font)
{
    return std::filesystem::path(font).stem().string();
}

// Clears loaded as well, so the next lookup reads the records again.
void FontMaterials::ResetForTests()
{
    GetLibrary() = Library();
}
