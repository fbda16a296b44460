// Feeds arbitrary bytes to the harness script reader as if they were a script file, then checks
// what it produced against the bounds that keep a run finite. Run it with tools/fuzz.sh script.
#include "app/script_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A reader fault, not an input fault: every command it lets through ends within a day of game
// time, in time order, at points near the canvas.
void Check(const std::vector<ScriptCommand>& commands)
{
    double last = 0;
    int lastLine = 0;
    for (const ScriptCommand& command : commands) {
        const bool inOrder = command.time >= last && command.line > lastLine;
        const bool ends =
            command.time + command.duration <= ScriptCommand::kMaxTime && command.duration >= 0;
        const bool near = std::abs(command.from.x) <= ScriptCommand::kMaxCoordinate &&
                          std::abs(command.from.y) <= ScriptCommand::kMaxCoordinate &&
                          std::abs(command.to.x) <= ScriptCommand::kMaxCoordinate &&
                          std::abs(command.to.y) <= ScriptCommand::kMaxCoordinate;
        if (!inOrder || !ends || !near) {
            std::abort();
        }
        last = command.time;
        lastLine = command.line;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read =
        ScriptReader::ReadAll(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* error = std::get_if<std::string>(&read)) {
        // Every refusal names its line, and quotes no more than a shortened piece of it.
        if (!error->starts_with("script line ") || error->size() > 1024) {
            std::abort();
        }
        return 0;
    }
    Check(std::get<std::vector<ScriptCommand>>(read));
    return 0;
}
