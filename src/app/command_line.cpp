/*
 * Turns the program's arguments into a CommandLine and writes the help text from the same data.
 * One table holds each option's flag, its value's name, its help and the function that checks and
 * stores the value, so an option is added in one place. Parse() looks up each argument there and
 * returns either the filled options or a message about the first one that is wrong; Help() walks
 * the table in order. -h and --help stand outside the table and are handled separately in both.
 * Paths and scene names are stored as given, without a look at the disk.
 */
#include "app/command_line.h"

#include "app/script_command.h"
#include "engine/input.h"
#include "exercises/activity_kind_names.h"
#include "exercises/game_status.h"
#include "localization/localization_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace {

// The shortest frame time: with the longest run, a day of game time, a headless run still ends
// within minutes.
constexpr float kMinFrameTime = 0.001f;
// The limits appear as plain text in the help and the error messages. Changing either constant
// stops the build here until those texts and this check are changed too.
static_assert(kMinFrameTime == 0.001f && ScriptCommand::kMaxTime == 86400,
              "the help and the messages spell the limits out");

// Help lines are wrapped for an 80-column terminal, descriptions starting in this column.
constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kDescriptionColumn = 24;
constexpr std::size_t kListColumn = 2;

// The whole text has to be a number: "12x", an empty text, a leading space and a value too large
// for T all fail. With "12x" the value has already become 12 when false is returned, so callers
// must not use it after a failure.
template <class T> bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseWindowSize(const std::string& text, int& width, int& height)
{
    // Splits at the first small x: "540x960" gives 540 and 960, while "540x960x2" fails because
    // "960x2" is not a number. Zero and negative sizes are refused as well.
    const std::size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) {
        // The separator goes in front of an item once there is text, so none is left hanging at
        // the end.
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

std::string KindList()
{
    std::vector<std::string> names;
    // Relies on the kinds being numbered from 0 without gaps up to kActivityKindCount.
    for (std::size_t i = 0; i < kActivityKindCount; ++i) {
        names.emplace_back(ActivityKindName(static_cast<ActivityKind>(i)));
    }
    return Joined(names);
}

std::string LanguageList()
{
    // The key language is put in front of the available ones, so the list names it first.
    std::vector<std::string> codes = {LocalizationManager::KeyLanguage};
    codes.insert(codes.end(), LocalizationManager::AvailableLanguages.begin(),
                 LocalizationManager::AvailableLanguages.end());
    // "cs" reads as Czech to most people; here it is the Chinese translation.
    return Joined(codes) + " (cs is simplified Chinese)";
}

std::optional<ActivityKind> KindFromAnyCase(std::string name)
{
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII. The name is a copy, so the caller's text stays
    // unchanged.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ActivityKindFromName(name);
}

std::string MatchKindList()
{
    std::vector<std::string> names;
    // Goes through the match's own list, so the help names just the kinds that MatchKindsFrom()
    // can accept.
    for (ActivityKind kind : GameStatus::kActivities1vs1) {
        names.emplace_back(ActivityKindName(kind));
    }
    return Joined(names);
}

// Kinds of a two-player match separated by commas, each at most once; none when one is not.
std::optional<std::vector<ActivityKind>> MatchKindsFrom(const std::string& list)
{
    std::vector<ActivityKind> kinds;
    std::istringstream names(list);
    for (std::string name; std::getline(names, name, ',');) {
        const std::optional<ActivityKind> kind = KindFromAnyCase(name);
        // One bad name refuses the whole list: an unknown kind, one a match cannot use, or a
        // repeat, as in "representa,REPRESENTA", which is the same kind twice once the case is
        // ignored.
        if (!kind ||
            std::ranges::find(GameStatus::kActivities1vs1, *kind) ==
                GameStatus::kActivities1vs1.end() ||
            std::ranges::find(kinds, *kind) != kinds.end()) {
            return std::nullopt;
        }
        kinds.push_back(*kind);
    }
    // An empty text yields no names at all, so the loop finds no fault with it; it is refused
    // here.
    return kinds.empty() ? std::nullopt : std::optional(kinds);
}

// A switch takes no value; an option with a value names it in `operand`. `apply` stores the value
// and returns what it would have taken when the value is bad.
using Apply = std::optional<std::string> (*)(CommandLine& options, const std::string& value);

// One row of the table. The flag and operand are views of string literals, which last as long as
// the program; the help owns its text because parts of it are put together at run time.
struct Option {
    std::string_view flag;
    std::string_view operand;
    std::string help;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the options through their argument.
    Apply apply;
};

std::vector<Option> MakeOptions()
{
    using Error = std::optional<std::string>;
    // The defaults quoted in the help are read from a fresh CommandLine, so they follow the real
    // ones when those change.
    const CommandLine defaults;
    return {
        {"--headless", "",
         "run without a window: software drawing, silent audio, a fixed frame time, as fast as "
         "the machine allows; needs --seconds or --script to know when to stop",
         [](CommandLine& o, const std::string&) -> Error {
             o.headless = true;
             // An empty result means the value was accepted, here and in the other rows.
             return {};
         }},
        {"--dt", "SECONDS",
         "the frame time of a headless run, from 0.001 to 1 (default 1/" +
             std::to_string(std::lround(1.0f / defaults.dt)) + ")",
         [](CommandLine& o, const std::string& value) -> Error {
             // The lower limit is written as a negated comparison because "nan" parses as a
             // number: every comparison with it is false, so a plain "less than" test would let it
             // through.
             if (!ParseNumber(value, o.dt) || !(o.dt >= kMinFrameTime) || o.dt > 1) {
                 return "a frame time in seconds from 0.001 to 1";
             }
             return {};
         }},
        {"--seed", "N",
         "seed of every random draw, a whole number from 0 to 4294967295 (default: from the "
         "clock)",
         [](CommandLine& o, const std::string& value) -> Error {
             // Parsed into a 32-bit unsigned local, whose type does the range check: 4294967296
             // overflows and "-1" has a sign that unsigned parsing does not take. The option is
             // set only after that succeeds.
             std::uint32_t seed = 0;
             if (!ParseNumber(value, seed)) {
                 return "a whole number from 0 to 4294967295";
             }
             o.seed = seed;
             return {};
         }},
        {"--data-dir", "DIR",
         "the folder of preferences.sqlite3 (settings, best scores), history.sqlite3 (finished "
         "runs, for the progress page) and analytics.jsonl (default "
         "$XDG_DATA_HOME/fraction-sprint, else ~/.local/share/fraction-sprint)",
         [](CommandLine& o, const std::string& value) -> Error {
             o.dataDir = value;
             return {};
         }},
        {"--scene", "NAME",
         "the scene to start in (default " + defaults.scene +
             ": the loading indicator and the maker's logo, then Menu)",
         [](CommandLine& o, const std::string& value) -> Error {
             o.scene = value;
             return {};
         }},
        {"--kind", "KIND",
         "the activity --scene Actividad plays, in any case (default " +
             std::string(ActivityKindName(defaults.kind)) + "): " + KindList(),
         [](CommandLine& o, const std::string& value) -> Error {
             const std::optional<ActivityKind> kind = KindFromAnyCase(value);
             if (!kind) {
                 return "one of " + KindList() + " (in any case)";
             }
             o.kind = *kind;
             return {};
         }},
        {"--variant", "N",
         "the variant it plays: 0 typed answer, 1 multiple choice (default " +
             std::to_string(defaults.variant) + ")",
         [](CommandLine& o, const std::string& value) -> Error {
             if (!ParseNumber(value, o.variant) || (o.variant != 0 && o.variant != 1)) {
                 return "0 (typed answer) or 1 (multiple choice)";
             }
             return {};
         }},
        {"--multiplayer", "",
         "start in two-player mode: the selector lists the kinds of the match, each with its "
         "on/off toggle",
         [](CommandLine& o, const std::string&) -> Error {
             o.multiplayer = true;
             return {};
         }},
        {"--match-kinds", "KIND,...",
         "the kinds a two-player match (--scene 1VS1) draws from, in any case, kept for the "
         "next runs (default: the ones kept; on a first run REPRESENTA): " +
             MatchKindList(),
         [](CommandLine& o, const std::string& value) -> Error {
             const std::optional<std::vector<ActivityKind>> kinds = MatchKindsFrom(value);
             if (!kinds) {
                 return "some of " + MatchKindList() + ", each once, separated by commas";
             }
             o.matchKinds = *kinds;
             return {};
         }},
        {"--script", "FILE|-",
         "carry out the script commands in FILE (below); - reads them from standard input in "
         "lockstep, so a driver can read a dump and answer what is on screen",
         [](CommandLine& o, const std::string& value) -> Error {
             // A dash is stored like any file name; this code does not open the script.
             o.scriptPath = value;
             return {};
         }},
        {"--seconds", "S",
         "stop after S seconds on the script's clock (below), at most 86400 (a day)",
         [](CommandLine& o, const std::string& value) -> Error {
             double seconds = 0;
             // Zero is allowed. The negated test refuses "nan" as with --dt, and "inf" fails the
             // upper limit.
             if (!ParseNumber(value, seconds) || !(seconds >= 0) ||
                 seconds > ScriptCommand::kMaxTime) {
                 return "a number of seconds from 0 to 86400";
             }
             o.seconds = seconds;
             return {};
         }},
        {"--log", "FILE", "write every log line to FILE, replacing what it held",
         [](CommandLine& o, const std::string& value) -> Error {
             o.logPath = value;
             return {};
         }},
        {"--verbose", "", "show every log line on the console, not only warnings and errors",
         [](CommandLine& o, const std::string&) -> Error {
             o.verbose = true;
             return {};
         }},
        {"--window", "WxH", "the window size in pixels, such as 540x960 (default: fits the screen)",
         [](CommandLine& o, const std::string& value) -> Error {
             if (!ParseWindowSize(value, o.windowWidth, o.windowHeight)) {
                 return "a size such as 540x960";
             }
             return {};
         }},
        {"--fullscreen", "",
         "start fullscreen; F11 or Alt+Return switches between fullscreen and a window, and "
         "the next runs start the way it was left",
         [](CommandLine& o, const std::string&) -> Error {
             o.fullscreen = true;
             return {};
         }},
        {"--assets", "DIR",
         "the authored data folder (default: the installed one beside the binary, else the "
         "source tree's)",
         [](CommandLine& o, const std::string& value) -> Error {
             o.assetsDir = value;
             return {};
         }},
        {"--audio-log", "FILE", "append a line to FILE for every sound the game plays",
         [](CommandLine& o, const std::string& value) -> Error {
             o.audioLogPath = value;
             return {};
         }},
        {"--lang", "CODE",
         "the language, kept for the next runs (default: the one kept; on a first run "
         "the device's, or English): " +
             LanguageList(),
         [](CommandLine& o, const std::string& value) -> Error {
             if (!LocalizationManager::IsAccepted(value)) {
                 return "one of " + LanguageList();
             }
             o.language = value;
             return {};
         }},
        {"--version", "", "print the version and exit",
         [](CommandLine& o, const std::string&) -> Error {
             // Only sets a flag, so the arguments after it are still checked and a bad one is
             // still reported.
             o.showVersion = true;
             return {};
         }},
    };
}

const std::vector<Option>& Options()
{
    // Built at the first call and never changed afterwards, so the pointers FindOption() hands out
    // stay valid.
    static const std::vector<Option> options = MakeOptions();
    return options;
}

const Option* FindOption(std::string_view flag)
{
    const auto& options = Options();
    // The flag has to match in full and in case. A form such as "--seconds=5" is not found, since
    // the value is expected as the next argument.
    const auto found = std::ranges::find(options, flag, &Option::flag);
    return found == options.end() ? nullptr : &*found;
}

bool IsHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

// Splits at any run of white space, so spacing in the source text does not reach the wrapped
// output.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// `first`, then the pieces wrapped to the help width from `column` on; a `first` that reaches
// the column stands on a line of its own.
std::string Wrapped(const std::string& first, const std::vector<std::string>& pieces,
                    std::size_t column)
{
    std::string out;
    std::string line = first;
    // "  --dt SECONDS" is 14 long and is padded to column 24, but "  --match-kinds KIND,..." is
    // exactly 24 and would touch its description, so it gets its own line. The test for an empty
    // text matters at column 0, where 0 >= 0 would print a blank line first.
    if (!first.empty() && first.size() >= column) {
        out = first + '\n';
        line.clear();
    }
    line.resize(column, ' ');
    for (const std::string& piece : pieces) {
        // A line may be exactly 80 long: at 70, a piece of 9 fits with its space and one of 10
        // wraps. The first test is true only once the line holds a piece, so a piece too long for
        // any line is still placed, without an empty line before it.
        if (line.size() > column && line.size() + 1 + piece.size() > kHelpWidth) {
            out += line + '\n';
            line.assign(column, ' ');
        }
        line += (line.size() > column ? " " : "") + piece;
    }
    return out + line + '\n';
}

} // namespace

std::string CommandLine::Help()
{
    auto paragraph = [](const std::string& text) { return Wrapped("", Words(text), 0); };
    std::string help = "Usage: fraction-sprint [OPTION ...]\n" +
                       paragraph("Opens the game in a window; --headless runs it without one, "
                                 "for tests and automation.") +
                       "\n";
    // The help keeps the order of the table, so moving a row there moves it here.
    for (const Option& option : Options()) {
        std::string first = "  " + std::string(option.flag);
        if (!option.operand.empty()) {
            first += " " + std::string(option.operand);
        }
        help += Wrapped(first, Words(option.help), kDescriptionColumn);
    }
    // Written by hand because these two flags have no row in the table.
    help += Wrapped("  -h, --help", Words("print this help and exit"), kDescriptionColumn);
    help +=
        "\n" +
        paragraph(
            "Script commands, one a line, in time order; T in seconds from the "
            "start, at most 86400, on the script's clock, which is the game's "
            "but runs on while a window hide stops the game's; X Y on the 1080 x 1920 canvas, ID a "
            "finger from 1 to 10 (the other commands are the mouse), PATH an "
            "object path such as Keypad/button7, # starts a comment:");
    std::vector<std::string> forms = ScriptCommand::Forms();
    // The last form gets no comma. Writing i + 1 < size, not i < size - 1, matters for an empty
    // list, where the unsigned subtraction would wrap to a huge number.
    for (std::size_t i = 0; i + 1 < forms.size(); ++i) {
        forms[i] += ',';
    }
    // The forms go in as they are, not through Words(), so a line break never falls inside one.
    help += Wrapped("", forms, kListColumn);
    help += "Key names, in any case:\n";
    help += Wrapped("", Words(engine::Input::KeyNames()), kListColumn);
    help += "\n" + paragraph("Exit status: 0 after a normal end; 2 for a bad command line or "
                             "script, a broken installation, or no display to open a window on; "
                             "128 + the signal's number when SIGTERM or SIGINT stopped the "
                             "game, which first writes its settings and closes its audio.");
    return help;
}

std::variant<CommandLine, std::string> CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine options;
    // Looked for before anything else, so help wins over a mistake elsewhere on the line. It also
    // wins where a value is expected: "--scene -h" shows the help. The other options then keep
    // their defaults.
    if (std::ranges::any_of(args, IsHelp)) {
        options.showHelp = true;
        return options;
    }
    // Options are applied from left to right, so when one is given twice the later value replaces
    // the earlier.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const Option* option = FindOption(flag);
        if (!option) {
            return (flag.starts_with("-") ? "unknown option " : "unknown argument ") + flag;
        }
        std::string value;
        if (!option->operand.empty()) {
            // Only options that name an operand reach this test; a switch at the end of the line
            // is complete without one.
            if (i + 1 >= args.size()) {
                return "missing value after " + flag;
            }
            // Takes the next argument whatever it looks like, which is what lets "--script -"
            // work, and steps over it so that the loop does not read it as a flag.
            value = args[++i];
        }
        // Despite the name, a result here means the value was refused; it describes what would
        // have been accepted. "--variant 2" gives "--variant needs 0 (typed answer) or 1 (multiple
        // choice), not 2". The half-filled options are dropped with the return.
        if (std::optional<std::string> accepted = option->apply(options, value)) {
            return flag + " needs " + *accepted + ", not " + value;
        }
    }
    return options;
}
