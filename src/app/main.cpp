#include "app/command_line.h"
#include "app/game_app.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // A picture's raster and its copies (megabytes each at a screen's size) live for a moment
    // while it is sliced, cached or made a texture. glibc raises its mmap threshold past the
    // first such block freed, after which they come from the heap and its pages stay the
    // process's for good; a fixed threshold keeps them mapped and gives them back when freed.
    // Steady frames allocate nothing, so the system calls cost only while pictures are made.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
