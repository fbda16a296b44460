// Where the game keeps what must outlive a run (preferences, the analytics log): the user's XDG
// data directory, one folder for the game; and what it can lose and make again (rasterised
// pictures): the user's XDG cache directory.
#pragma once

#include <filesystem>

namespace engine {

class DataDirectory {
public:
    // $XDG_DATA_HOME/fraction-sprint, else $HOME/.local/share/fraction-sprint; a relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask. With neither variable set, a folder under
    // the working directory, with a warning.
    static std::filesystem::path Default();
    // $XDG_CACHE_HOME/fraction-sprint, else $HOME/.cache/fraction-sprint, by the same rules; with
    // neither variable set, none (empty): a cache is not worth a folder in the working directory.
    static std::filesystem::path Cache();

    // Creates the directory and its parents; false (with an error line) when that fails.
    static bool Ensure(const std::filesystem::path& path);
};

} // namespace engine
