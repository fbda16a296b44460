#include "data/device_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Device language to the game's code. Chinese is resolved apart: its script or region decides.
constexpr auto kCodes = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"da", "da"},
    {"fi", "fi"},
    {"fr", "fr"},
    {"de", "de"},
    {"it", "it"},
    {"ja", "jp"},
    {"ko", "ko"},
    {"no", "no"},
    {"nb", "no"},
    {"nn", "no"},
    {"pt", "pt"},
    {"ru", "ru"},
    {"es", "es"},
    {"sv", "sv"},
});

constexpr auto kTraditionalChineseRegions = std::to_array<std::string_view>({"tw", "hk", "mo"});

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::vector<std::string_view> Subtags(std::string_view tags)
{
    std::vector<std::string_view> parts;
    while (!tags.empty()) {
        std::size_t end = tags.find_first_of("_-");
        parts.push_back(tags.substr(0, end));
        tags = end == std::string_view::npos ? std::string_view() : tags.substr(end + 1);
    }
    return parts;
}

// The script decides when it is given ("zh_Hans_HK" is Simplified); otherwise Taiwan, Hong Kong
// and Macau mean Traditional, and everything else, plain "zh" included, Simplified.
std::string_view ChineseCode(const std::vector<std::string_view>& subtags)
{
    auto has = [&subtags](std::string_view tag) {
        return std::find(subtags.begin(), subtags.end(), tag) != subtags.end();
    };
    if (has("hant")) {
        return "ct";
    }
    if (has("hans")) {
        return "cs";
    }
    for (std::string_view region : kTraditionalChineseRegions) {
        if (has(region)) {
            return "ct";
        }
    }
    return "cs";
}

} // namespace

std::string DeviceLanguage::CodeFor(const std::vector<std::string>& preferredLocales)
{
    if (preferredLocales.empty()) {
        return "en";
    }
    std::string locale = Lowercase(preferredLocales.front());
    // An encoding or modifier ("zh_TW.UTF-8", "de_DE@euro") says nothing about the language.
    std::string_view view = std::string_view(locale).substr(0, locale.find_first_of(".@"));
    std::vector<std::string_view> subtags = Subtags(view);
    std::string_view language = subtags.empty() ? std::string_view() : subtags.front();
    if (language == "zh") {
        return std::string(ChineseCode(subtags));
    }
    for (const auto& [deviceLanguage, code] : kCodes) {
        if (language == deviceLanguage) {
            return std::string(code);
        }
    }
    return "en";
}
