/*
 * Runs the game from its command line: help as the first argument prints the usage and exits 0,
 * arguments that fail to parse exit 2, and otherwise GameApp::Run supplies the exit code.
 */
#include "app/command_line.h"
#include "app/game_app.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    auto parsed = CommandLine::Parse(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "fraction-sprint: %s (see --help)\n", error->c_str());
        return 2;
    }
    GameApp app(std::get<CommandLine>(std::move(parsed)));
    return app.Run();
}
