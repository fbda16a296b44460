#include "app/command_line.h"
#include "app/game_app.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    auto parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "fraction-sprint: %s (see --help)\n", error->c_str());
        return 2;
    }
    CommandLine& options = std::get<CommandLine>(parsed);
    if (options.showHelp) {
        std::fputs(CommandLine::Help().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::puts("fraction-sprint " FS_VERSION);
        return 0;
    }
    GameApp app(std::move(options));
    return app.Run();
}
