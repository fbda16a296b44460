/*
 * Runs the game three times with the same seed and the same picture cache: first with the cache
 * empty, then filled, then with its files cut short. The screenshots of the later runs are
 * compared with those of the first. The order matters, since the files to damage are listed after
 * the first run and their sizes noted after the second.
 */
#include "exercise_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    // With an error code a missing folder yields an empty list instead of an exception, and the
    // test's own check reports it.
    std::error_code ignored;
    for (const auto& item : std::filesystem::directory_iterator(folder, ignored)) {
        if (item.path().extension() == ".raster") {
            entries.push_back(item.path());
        }
    }
    return entries;
}

// The game keeps the pictures it rasterises in the cache folder XDG_CACHE_HOME names: a later run
// draws from them, byte for byte the screens of a run that rasterised everything, and a run that
// finds its entries damaged rasterises them again and mends them.
TEST(EndToEndTest, PicturesKeptByOneRunDrawTheNextRunsScreensByteForByte)
{
    const ScratchFolder folder("picture-cache");
    const std::filesystem::path pictures = folder / "cache" / "fraction-sprint" / "pictures";
    // The runs share the cache folder but get a data folder each, so stored preferences cannot
    // carry over and change the screens.
    const auto run = [&](const std::string& name) {
        const std::filesystem::path script = folder / (name + ".txt");
        // The temporary stream closes at the end of this statement, before the game reads the
        // script.
        std::ofstream(script) << "at 0.5 screenshot " << (folder / (name + ".png")).string()
                              << "\nat 1 tapobj onePlayerButton\nat 2.5 screenshot "
                              << (folder / (name + "-selector.png")).string() << "\n";
        const std::string command = "XDG_CACHE_HOME='" + (folder / "cache").string() + "' " +
                                    std::string(FS_BINARY) +
                                    " --headless --seed 3 --scene Menu --data-dir '" +
                                    (folder / ("data-" + name)).string() + "' --script '" +
                                    script.string() + "' 2>" + (folder / "err.txt").string();
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(folder / "err.txt");
    };

    run("cold");
    const std::vector<std::filesystem::path> kept = Entries(pictures);
    // An empty list would let the damage and mending loops pass without checking a single file.
    ASSERT_FALSE(kept.empty());
    run("warm");
    std::vector<std::uintmax_t> sizes;
    for (const auto& file : kept) {
        sizes.push_back(std::filesystem::file_size(file));
        // Half of each file is cut off, so one of 1000 bytes keeps its first 500; the full size is
        // remembered for the last check.
        std::filesystem::resize_file(file, sizes.back() / 2);
    }
    run("damaged");

    // The empty suffix picks the menu's picture, cold.png, and the other the selector's,
    // cold-selector.png.
    for (const char* screen : {"", "-selector"}) {
        SCOPED_TRACE(screen);
        const std::string cold = ReadAll(folder / ("cold" + std::string(screen) + ".png"));
        // Two empty strings would compare equal, so the first picture must hold something before
        // the comparisons mean anything.
        ASSERT_FALSE(cold.empty());
        EXPECT_TRUE(cold == ReadAll(folder / ("warm" + std::string(screen) + ".png")));
        EXPECT_TRUE(cold == ReadAll(folder / ("damaged" + std::string(screen) + ".png")));
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(std::filesystem::file_size(kept[i]), sizes[i]) << kept[i] << " was not mended";
    }
}

} // namespace
