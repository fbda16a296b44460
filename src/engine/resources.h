// Files the game loads by path from its assets folder (pictures, fonts, text, records). Paths are
// relative to that folder and confined to it, so a path read from data cannot reach other files.
// Fonts are opened once per (path, outline) and owned here; they must be released before
// TTF_Quit, so the Resources object dies before the font library is shut down.
#pragma once

#include "engine/path_size_key.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    explicit Resources(std::string assetsRoot);

    const std::string& Root() const { return root; }
    // The file's full path; empty (and an error line) for an absolute path or one that climbs
    // out of the assets folder with "..".
    std::string PathOf(std::string_view relative) const;
    // PathOf for a file about to be read: empty (and an error line naming it) unless it is a
    // regular file.
    std::string ReadablePath(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    std::optional<std::string> ReadText(std::string_view relative) const;
    // A font asset, stroked by `outline` pixels when it is above zero, opened once for every size
    // it is measured and drawn at: each font opened costs its face's tables and hinting data
    // (over 100 KB), and the game's text comes in dozens of sizes. Users set the size they need
    // (TTF_SetFontSize, through GlyphCache) before each use; `size` is the one it is set to.
    struct SharedFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    // None when it cannot be opened: the error line is written once, and callers draw nothing.
    SharedFont* Font(std::string_view relative, int outline = 0);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    std::string root;
    // Opened and set up as every font of the game is; none (with its error line) when it cannot.
    TTF_Font* Open(std::string_view relative, int size);

    struct OwnedFont {
        std::unique_ptr<TTF_Font, FontCloser> font;
        SharedFont shared;
    };
    // By path and outline.
    std::map<PathSizeKey, OwnedFont, PathSizeLess> fonts;
};

} // namespace engine
