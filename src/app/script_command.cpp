/*
 * Turns one line of a harness script into a checked command, or into an error message that names
 * the line. Parse splits the line into words, finds the verb in a constant table, compares the
 * number of arguments with the table's and then converts them as that verb needs, returning at the
 * first problem. The help's list of forms and the list of names in the unknown-command message
 * come from the same table, so they follow it without further edits. No state is kept from one
 * line to the next.
 */
#include "app/script_command.h"

#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// The whole text has to be a finite number: "1.5s" fails because characters are left over, and
// "inf" or "nan", which from_chars accepts, fail the last test. A leading plus sign is refused
// too. On failure `value` may already have been overwritten.
bool ToNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

std::string Seconds(double value)
{
    return engine::NumberText(value) + " s";
}

struct VerbShape {
    // One word, or two for the touch commands.
    std::string_view name;
    ScriptCommand::Verb verb;
    // One word per argument, as the help shows them.
    std::string_view arguments;
};

// A new verb needs a row here and a case in Parse's switch. Names and arguments must be separated
// by single spaces, because WordCount counts the spaces. A row of numeric arguments may have at
// most five, the size of Parse's array; drag uses them all.
constexpr VerbShape kVerbs[] = {
    {"tap", ScriptCommand::Verb::Tap, "X Y"},
    {"down", ScriptCommand::Verb::Down, "X Y"},
    {"up", ScriptCommand::Verb::Up, "X Y"},
    {"drag", ScriptCommand::Verb::Drag, "X0 Y0 X1 Y1 DURATION"},
    {"touch down", ScriptCommand::Verb::TouchDown, "ID X Y"},
    {"touch move", ScriptCommand::Verb::TouchMove, "ID X Y"},
    {"touch up", ScriptCommand::Verb::TouchUp, "ID X Y"},
    {"tapobj", ScriptCommand::Verb::TapObj, "PATH"},
    {"key", ScriptCommand::Verb::Key, "NAME"},
    {"keydown", ScriptCommand::Verb::KeyDown, "NAME"},
    {"keyup", ScriptCommand::Verb::KeyUp, "NAME"},
    {"screenshot", ScriptCommand::Verb::Screenshot, "FILE.png"},
    {"dump", ScriptCommand::Verb::Dump, "FILE.json"},
    {"window", ScriptCommand::Verb::Window, "hide|show"},
    {"quit", ScriptCommand::Verb::Quit, ""},
};

// The four spaces of "X0 Y0 X1 Y1 DURATION" give five words; empty text needs its own case, or
// quit would seem to take one argument.
std::size_t WordCount(std::string_view text)
{
    return text.empty() ? 0 : static_cast<std::size_t>(std::ranges::count(text, ' ')) + 1;
}

std::size_t ArgumentCount(const VerbShape& shape)
{
    return WordCount(shape.arguments);
}

// Whether the words from `first` on begin with the verb's name.
bool Names(const VerbShape& shape, const std::vector<std::string>& words, std::size_t first)
{
    // The words are joined again with one space, so extra spaces between "touch" and "down" don't
    // matter. Whole words are compared, so "tapobj" is not taken for "tap", and a line that ends
    // after "touch" matches nothing.
    std::string written;
    for (std::size_t i = first; i < first + WordCount(shape.name) && i < words.size(); ++i) {
        written += (written.empty() ? "" : " ") + words[i];
    }
    return written == shape.name;
}

bool IsTouch(ScriptCommand::Verb verb)
{
    using Verb = ScriptCommand::Verb;
    return verb == Verb::TouchDown || verb == Verb::TouchMove || verb == Verb::TouchUp;
}

// Passes 2 but not 2.5, 0 or 11, so the later cast to a pointer id loses nothing.
bool IsFinger(double value)
{
    return value == std::floor(value) && value >= 1 && value <= ScriptCommand::kMaxFinger;
}

std::string VerbNames()
{
    std::string names;
    for (const VerbShape& shape : kVerbs) {
        names += (names.empty() ? "" : ", ") + std::string(shape.name);
    }
    return names;
}

} // namespace

std::vector<std::string> ScriptCommand::Forms()
{
    std::vector<std::string> forms;
    for (const VerbShape& shape : kVerbs) {
        forms.push_back("at T " + std::string(shape.name) + (shape.arguments.empty() ? "" : " ") +
                        std::string(shape.arguments));
    }
    return forms;
}

bool ScriptCommand::IsBlank(const std::string& text)
{
    // The carriage return counts as blank, so an empty line with Windows line endings is still
    // blank.
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos || text[first] == '#';
}

std::string ScriptCommand::Quoted(std::string_view text, std::size_t length)
{
    if (text.size() <= kMaxQuoted) {
        return "'" + std::string(text) + "'";
    }
    // The byte at `cut` is the first one dropped, so it must start a character. If a two-byte
    // character fills bytes 59 and 60, the cut moves back from 60 to 59 and the whole character
    // goes.
    std::size_t cut = kMaxQuoted;
    // Never in the middle of a character's UTF-8 bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "'" + std::string(text.substr(0, cut)) + "...' (" +
           std::to_string(std::max(length, text.size())) + " characters)";
}

std::variant<ScriptCommand, std::string> ScriptCommand::Parse(const std::string& text, int line)
{
    const std::string where = "script line " + std::to_string(line) + ": ";
    // Everything from the first # on is dropped, so a comment may follow a command, and no
    // argument can contain that sign. Splitting at whitespace likewise means that a path or file
    // name cannot contain spaces.
    std::istringstream stream(text.substr(0, text.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    ScriptCommand command;
    command.line = line;
    // The shortest command, "at T quit", has three words; the check also makes words[1] and
    // words[2] readable below.
    if (words.size() < 3 || words[0] != "at") {
        return where + "expected 'at TIME COMMAND ...', got " + Quoted(text);
    }
    if (!ToNumber(words[1], command.time) || command.time < 0) {
        return where + "the time " + Quoted(words[1]) + " is not a number of seconds";
    }
    if (command.time > kMaxTime) {
        return where + "the time " + Quoted(words[1]) + " is past the end of a script, " +
               Seconds(kMaxTime);
    }
    const VerbShape* shape = nullptr;
    for (const VerbShape& candidate : kVerbs) {
        if (Names(candidate, words, 2)) {
            shape = &candidate;
        }
    }
    if (!shape) {
        return where + "unknown command " + Quoted(words[2]) + " (commands: " + VerbNames() + ")";
    }
    command.verb = shape->verb;
    const std::string name(shape->name);
    // Names matched every word of the verb, so this start never lies past the end; for quit the
    // list is empty.
    const std::vector<std::string> args(words.begin() + 2 + WordCount(shape->name), words.end());
    if (args.size() != ArgumentCount(*shape)) {
        return where + Quoted(name) + " takes " + std::to_string(ArgumentCount(*shape)) +
               " argument(s), got " + std::to_string(args.size());
    }
    switch (command.verb) {
    case Verb::Tap:
    case Verb::Down:
    case Verb::Up:
    case Verb::Drag:
    case Verb::TouchDown:
    case Verb::TouchMove:
    case Verb::TouchUp: {
        double numbers[5] = {};
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (!ToNumber(args[i], numbers[i])) {
                return where + Quoted(args[i]) + " is not a number";
            }
        }
        // The fifth number, a drag's duration, is no coordinate and is limited below by kMaxTime
        // instead.
        for (std::size_t i = 0; i < std::min<std::size_t>(args.size(), 4); ++i) {
            if (std::abs(numbers[i]) > kMaxCoordinate) {
                return where + Quoted(args[i]) + " is too far off the canvas (at most " +
                       engine::NumberText(kMaxCoordinate) + " either way)";
            }
        }
        if (IsTouch(command.verb)) {
            if (!IsFinger(numbers[0])) {
                return where + "the finger " + Quoted(args[0]) +
                       " is not a whole number from 1 to " + std::to_string(kMaxFinger);
            }
            command.finger = static_cast<engine::PointerId>(numbers[0]);
            command.from = {static_cast<float>(numbers[1]), static_cast<float>(numbers[2])};
            break;
        }
        // Numbers that weren't given are still zero, so a tap gets a zero `to` and duration. "drag
        // 100 200 300 400 0.5" fills them all: from (100, 200) to (300, 400) in half a second.
        command.from = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
        command.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
        command.duration = numbers[4];
        if (command.verb == Verb::Drag && command.duration < 0) {
            return where + "a drag cannot last a negative time";
        }
        // The end counts as well as the start: a drag of 1 s at 86399.5 would end at 86400.5, past
        // the limit of 86400, and is refused.
        if (command.verb == Verb::Drag && command.time + command.duration > kMaxTime) {
            return where + "the drag would end past the end of a script, " + Seconds(kMaxTime);
        }
        break;
    }
    case Verb::Key:
    case Verb::KeyDown:
    case Verb::KeyUp: {
        std::optional<engine::KeyCode> key = engine::Input::KeyFromName(args[0]);
        if (!key) {
            return where + "unknown key " + Quoted(args[0]) +
                   " (keys: " + engine::Input::KeyNames() + ")";
        }
        command.key = *key;
        break;
    }
    case Verb::TapObj:
    case Verb::Screenshot:
    case Verb::Dump:
        // Taken as written; whether the object exists or the file can be written shows only when
        // the command runs.
        command.argument = args[0];
        break;
    case Verb::Window:
        // Checked here because the player tests only for "hide" and takes anything else as show.
        if (args[0] != "hide" && args[0] != "show") {
            return where + "'window' takes hide or show, got " + Quoted(args[0]);
        }
        command.argument = args[0];
        break;
    case Verb::Quit:
        break;
    }
    return command;
}
