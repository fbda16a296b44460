// The command line of the game, which is also the automation harness tests and reviewers drive
// it with. Parsing never exits: a bad command line comes back as a one-line error that names the
// values it would have taken.
#pragma once

#include "exercises/activity_kind.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct CommandLine {
    // --help and --version answer at once instead of starting the game.
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    // Information lines reach the console too, not only warnings and errors.
    bool verbose = false;
    float dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    // The start-up chain: the loading indicator, the maker's logo, then the menu.
    std::string scene = "QuickLoad";
    ActivityKind kind = ActivityKind::SUMA_Y_RESTA;
    int variant = 0;
    // Two-player mode, as the main menu's two-player entry sets it.
    bool multiplayer = false;
    // The kinds of a two-player match, stored for the next runs as the selector stores them;
    // empty keeps the stored ones.
    std::vector<ActivityKind> matchKinds;
    std::string scriptPath;
    std::optional<double> seconds;
    std::string logPath;
    std::string audioLogPath;
    // Opens the window fullscreen for this run, whatever was kept.
    bool fullscreen = false;
    int windowWidth = 0;
    int windowHeight = 0;
    std::string assetsDir;
    // A language code applied at start-up, until the language panel exists.
    std::string language;
    // When the process started, for the start-up time report.
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();

    static std::variant<CommandLine, std::string> Parse(const std::vector<std::string>& args);
    // What --help prints: every option with its accepted values and defaults, the script
    // commands and key names. The README shows it as it stands.
    static std::string Help();
};
