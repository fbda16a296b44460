// The command line of the game, which is also the automation harness tests and reviewers drive
// it with. Parsing never exits: a bad command line comes back as a one-line error.
#pragma once

#include "exercises/activity_kind.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct CommandLine {
    bool headless = false;
    float dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string scene = "Actividad";
    ActivityKind kind = ActivityKind::SUMA_Y_RESTA;
    int variant = 0;
    std::string scriptPath;
    std::optional<double> seconds;
    std::string logPath;
    std::string audioLogPath;
    int windowWidth = 0;
    int windowHeight = 0;
    std::string assetsDir;
    // A language code applied at start-up, until the language panel exists.
    std::string language;
    // When the process started, for the start-up time report.
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();

    static std::variant<CommandLine, std::string> Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
