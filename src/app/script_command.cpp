/*
 * Turns one line of script text into a ScriptCommand or an error that names the line. Parse cuts
 * the comment, splits on whitespace, finds the verb in kVerbs, checks the argument count against
 * that entry and only then converts the arguments. IsBlank has to be asked first, since Parse
 * treats a line with no words as an error.
 */
#include "app/script_command.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Accepts the text only if the whole of it is a finite number: "12px" stops before the end, and
// from_chars by itself would take "inf" and "nan". The locale plays no part, so the decimal mark
// is a point.
bool ToNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

struct VerbShape {
    const char* name;
    ScriptCommand::Verb verb;
    int arguments;
};

// The count covers only the words after the verb, so drag's 5 are two points and a duration. A new
// verb needs an entry here and a case in Parse's switch.
constexpr VerbShape kVerbs[] = {
    {"tap", ScriptCommand::Verb::Tap, 2},
    {"down", ScriptCommand::Verb::Down, 2},
    {"up", ScriptCommand::Verb::Up, 2},
    {"drag", ScriptCommand::Verb::Drag, 5},
    {"tapobj", ScriptCommand::Verb::TapObj, 1},
    {"key", ScriptCommand::Verb::Key, 1},
    {"keydown", ScriptCommand::Verb::KeyDown, 1},
    {"keyup", ScriptCommand::Verb::KeyUp, 1},
    {"screenshot", ScriptCommand::Verb::Screenshot, 1},
    {"dump", ScriptCommand::Verb::Dump, 1},
    {"quit", ScriptCommand::Verb::Quit, 0},
};

} // namespace

bool ScriptCommand::IsBlank(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos || text[first] == '#';
}

std::variant<ScriptCommand, std::string> ScriptCommand::Parse(const std::string& text, int line)
{
    const std::string where = "script line " + std::to_string(line) + ": ";
    // With no '#', find gives npos and substr keeps the whole line. Words split at whitespace, so
    // a path argument can hold neither spaces nor '#'.
    std::istringstream stream(text.substr(0, text.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    ScriptCommand command;
    command.line = line;
    if (words.size() < 3 || words[0] != "at") {
        return where + "expected 'at TIME COMMAND ...', got '" + text + "'";
    }
    if (!ToNumber(words[1], command.time) || command.time < 0) {
        return where + "the time '" + words[1] + "' is not a number of seconds";
    }
    const VerbShape* shape = nullptr;
    for (const VerbShape& candidate : kVerbs) {
        if (words[2] == candidate.name) {
            shape = &candidate;
        }
    }
    if (!shape) {
        return where + "unknown command '" + words[2] + "'";
    }
    command.verb = shape->verb;
    const std::vector<std::string> args(words.begin() + 3, words.end());
    if (static_cast<int>(args.size()) != shape->arguments) {
        return where + "'" + words[2] + "' takes " + std::to_string(shape->arguments) +
               " argument(s), got " + std::to_string(args.size());
    }
    switch (command.verb) {
    case Verb::Tap:
    case Verb::Down:
    case Verb::Up:
    case Verb::Drag: {
        // Unfilled slots stay zero: "at 1 tap 50 80" gives from (50, 80), to (0, 0) and duration
        // 0.
        double numbers[5] = {};
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (!ToNumber(args[i], numbers[i])) {
                return where + "'" + args[i] + "' is not a number";
            }
        }
        command.from = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
        command.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
        command.duration = numbers[4];
        if (command.verb == Verb::Drag && command.duration < 0) {
            return where + "a drag cannot last a negative time";
        }
        break;
    }
    case Verb::Key:
    case Verb::KeyDown:
    case Verb::KeyUp: {
        std::optional<engine::KeyCode> key = engine::Input::KeyFromName(args[0]);
        if (!key) {
            return where + "unknown key '" + args[0] + "'";
        }
        command.key = *key;
        break;
    }
    case Verb::TapObj:
    case Verb::Screenshot:
    case Verb::Dump:
        command.argument = args[0];
        break;
    case Verb::Quit:
        break;
    }
    return command;
}
