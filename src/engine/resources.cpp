/*
 * Turns asset paths into full paths, reads text and opens fonts, logging a line when a path is
 * refused or a file cannot be read. An empty path string stands for refusal, so later steps test
 * for it before touching the disk. Fonts are cached by path and outline, failures included, while
 * text is read again on each call.
 */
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
    // The test is per segment: "fonts/../a.txt" is refused although it would stay inside, while
    // "notes..txt" passes.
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
    // Joining an absolute path would replace the root instead of extending it, so the check has to
    // come first.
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
    // With an error_code, a failed lookup gives false rather than an exception.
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
    // An empty file gives an empty string, distinct from the nullopt of a failed read.
    contents << file.rdbuf();
    return contents.str();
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

Resources::SharedFont* Resources::Font(std::string_view relative, int outline)
{
    auto found = fonts.find(PathSizeLess::View(relative, outline, 0));
    if (found == fonts.end()) {
        // Any size to open it at: its users set their own.
        constexpr int kOpeningSize = 32;
        OwnedFont opened;
        opened.font.reset(Open(relative, kOpeningSize));
        if (opened.font && outline > 0) {
            TTF_SetFontOutline(opened.font.get(), outline);
        }
        opened.shared = {opened.font.get(), kOpeningSize};
        // A failed font is stored too, with a null pointer, so later calls find the entry and do
        // not retry. The address returned below stays valid as the map grows, because std::map
        // does not move its nodes.
        found =
            fonts.emplace(PathSizeKey{std::string(relative), outline, 0}, std::move(opened)).first;
    }
    return found->second.font ? &found->second.shared : nullptr;
}

} // namespace engine
