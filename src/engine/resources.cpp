#include "engine/resources.h"

#include "engine/asset_file.h"
#include "engine/log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

bool IsConfined(std::string_view relative)
{
    const std::filesystem::path path(relative);
    if (relative.empty() || path.is_absolute() || path.has_root_name()) {
        return false;
    }
    for (const auto& segment : path) {
        if (segment == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

Resources::Resources(std::string assetsRoot) : root(std::move(assetsRoot)) {}

std::string Resources::PathOf(std::string_view relative) const
{
    if (!IsConfined(relative)) {
        Log::Error("Resources: refused path outside the assets folder: " + std::string(relative));
        return {};
    }
    return (std::filesystem::path(root) / relative).string();
}

std::string Resources::ReadablePath(std::string_view relative) const
{
    const std::string path = PathOf(relative);
    if (path.empty()) {
        return path;
    }
    if (const std::optional<std::string> problem = AssetFile::Problem(path)) {
        Log::Error("Resources: cannot read " + path + ": " + *problem);
        return {};
    }
    return path;
}

bool Resources::Exists(std::string_view relative) const
{
    const std::string path = PathOf(relative);
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> Resources::ReadText(std::string_view relative) const
{
    const std::string path = ReadablePath(relative);
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Resources: cannot read " + path);
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

TTF_Font* Resources::Font(std::string_view relative, int size, int outline)
{
    if (auto found = fonts.find(PathSizeLess::View(relative, size, outline));
        found != fonts.end()) {
        return found->second.get();
    }
    TTF_Font* font = Open(relative, size);
    if (font && outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    fonts[PathSizeKey{std::string(relative), size, outline}].reset(font);
    return font;
}

TTF_Font* Resources::Open(std::string_view relative, int size)
{
    const std::string path = PathOf(relative);
    const std::optional<std::string> problem =
        path.empty() ? std::nullopt : AssetFile::Problem(path);
    TTF_Font* font = path.empty() || problem ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!font && !path.empty()) {
        Log::Error("Resources: cannot open font " + path + ": " + problem.value_or(TTF_GetError()));
    }
    if (font) {
        // The game's text is large; the bytecode hinter adds nothing visible at these sizes
        // and was most of the cost of drawing the first frame.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    return font;
}

void Resources::Close(TTF_Font* font)
{
    std::erase_if(fonts, [font](const auto& entry) { return entry.second.get() == font; });
}

Resources::SharedFont* Resources::Shared(std::string_view relative)
{
    auto found = sharedFonts.find(relative);
    if (found == sharedFonts.end()) {
        // Any size to open it at: its users set their own.
        constexpr int kOpeningSize = 32;
        OwnedSharedFont opened;
        opened.font.reset(Open(relative, kOpeningSize));
        opened.shared = {opened.font.get(), kOpeningSize};
        found = sharedFonts.emplace(std::string(relative), std::move(opened)).first;
    }
    return found->second.font ? &found->second.shared : nullptr;
}

} // namespace engine
