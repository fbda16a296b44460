/*
 * Turns script text into commands one line at a time: Next pulls raw lines through ReadLine, skips
 * blank ones, parses the rest and checks their times. ReadAll runs the same loop over text in
 * memory. A failure goes into error, which ends every later call.
 */
#include "app/script_reader.h"

#include "engine/number_text.h"

#include <sstream>

// Returns false both at the end of the input and for an overlong line; only the latter sets error.
bool ScriptReader::ReadLine(std::string& text)
{
    text.clear();
    bool any = false;
    std::size_t length = 0;
    for (int c; (c = input.get()) != std::istream::traits_type::eof();) {
        any = true;
        if (c == '\n') {
            break;
        }
        // Past the limit the rest of the line is counted and skipped, not kept.
        if (++length <= kMaxLineLength) {
            text += static_cast<char>(c);
        }
    }
    if (any) {
        ++line;
    }
    const bool overlong = length > kMaxLineLength;
    if (overlong) {
        error = "script line " + std::to_string(line) + ": longer than " +
                std::to_string(kMaxLineLength) +
                " characters: " + ScriptCommand::Quoted(text, length);
    }
    return any && !overlong;
}

std::optional<ScriptCommand> ScriptReader::Next()
{
    std::string text;
    // Testing error first keeps a failed reader from going on to the lines after the bad one.
    while (error.empty() && ReadLine(text)) {
        if (ScriptCommand::IsBlank(text)) {
            continue;
        }
        auto parsed = ScriptCommand::Parse(text, line);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            error = *message;
            return std::nullopt;
        }
        ScriptCommand& command = std::get<ScriptCommand>(parsed);
        // Equal times pass, so several commands can share one moment.
        if (command.time < lastTime) {
            error = "script line " + std::to_string(line) + ": its time " +
                    engine::NumberText(command.time) + " is earlier than line " +
                    std::to_string(lastTimeLine) + "'s " + engine::NumberText(lastTime) +
                    "; the lines of a script must be in time order";
            return std::nullopt;
        }
        lastTime = command.time;
        lastTimeLine = line;
        return command;
    }
    return std::nullopt;
}

std::variant<std::vector<ScriptCommand>, std::string> ScriptReader::ReadAll(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    ScriptReader reader(stream);
    std::vector<ScriptCommand> commands;
    while (std::optional<ScriptCommand> command = reader.Next()) {
        commands.push_back(std::move(*command));
    }
    if (!reader.Error().empty()) {
        return reader.Error();
    }
    return commands;
}
