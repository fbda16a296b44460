// Reads harness script commands line by line from a stream, checking each line alone (through
// ScriptCommand::Parse) and against the line before it: times never go backwards, and a line
// longer than kMaxLineLength is refused without being kept whole. The same reader serves a script
// file, read before the game starts, a lockstep script on standard input, and the fuzzer, which
// drives it with bytes in memory.
#pragma once

#include "app/script_command.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class ScriptReader {
public:
    static constexpr std::size_t kMaxLineLength = 4096;

    explicit ScriptReader(std::istream& input) : input(input) {}

    // The next command; nullopt at the end of the input or at the first bad line, which Error()
    // then names.
    std::optional<ScriptCommand> Next();
    const std::string& Error() const { return error; }

    // Every command of a whole script, or the first error.
    static std::variant<std::vector<ScriptCommand>, std::string> ReadAll(std::string_view text);

private:
    bool ReadLine(std::string& text);

    std::istream& input;
    int line = 0;
    double lastTime = 0;
    int lastTimeLine = 0;
    std::string error;
};
