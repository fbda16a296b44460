// Files the game loads by path from its assets folder (pictures, fonts, text, records). Paths are
// relative to that folder and confined to it, so a path read from data cannot reach other files.
// Fonts are opened once per (path, size, outline) and owned here; they must be released before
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
    // The font at a pixel size, stroked by `outline` pixels when it is above zero. Nullptr when it
    // cannot be opened: the error line is written once, and callers draw nothing.
    TTF_Font* Font(std::string_view relative, int size, int outline = 0);
    // Closes a font Font opened (nothing for any other); asking for it again opens it anew.
    void Close(TTF_Font* font);

    // One font of the asset opened for measuring text at any size: each size it is set to
    // (TTF_SetFontSize, through GlyphCache) costs no face of its own, where Font opens one per
    // size with its tables and hinting data (over 100 KB each). `size` is the one it is set to.
    struct SharedFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    // None when the font cannot be opened (the error line is written once, as by Font).
    SharedFont* Shared(std::string_view relative);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    std::string root;
    // Opened and set up as every font of the game is; none (with its error line) when it cannot.
    TTF_Font* Open(std::string_view relative, int size);

    std::map<PathSizeKey, std::unique_ptr<TTF_Font, FontCloser>, PathSizeLess> fonts;
    struct OwnedSharedFont {
        std::unique_ptr<TTF_Font, FontCloser> font;
        SharedFont shared;
    };
    std::map<std::string, OwnedSharedFont, std::less<>> sharedFonts;
};

} // namespace engine
