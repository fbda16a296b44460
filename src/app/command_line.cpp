/*
 * Turns the argument list into a CommandLine, or into a one-line error at the first bad argument.
 * Parse walks the list once, taking a flag and usually the value after it, and checks numbers
 * through the two small parsers above it. Options that are not given keep the defaults of the
 * struct, and a repeated flag overwrites the earlier value.
 */
#include "app/command_line.h"

#include "exercises/activity_kind_names.h"

#include <charconv>
#include <cmath>

namespace {

// Succeeds only if the whole text is one number: an empty text or 12x fails, as does a value out
// of range for T. from_chars ignores the locale, so the decimal point is a dot everywhere.
template <class T> bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x, so 540x960 gives 540 and 960, while 540x and 0x960 fail. The outputs may
// already be changed when it returns false.
bool ParseWindowSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

} // namespace

const char* CommandLine::Usage()
{
    return "usage: fraction-sprint [--headless] [--dt SECONDS] [--seed N] [--data-dir DIR]\n"
           "                       [--scene NAME] [--kind ACTIVITY_KIND --variant N]\n"
           "                       [--script FILE|-] [--seconds S] [--log FILE] [--window WxH]\n"
           "                       [--assets DIR] [--audio-log FILE] [--lang CODE]\n";
}

std::variant<CommandLine, std::string> CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        // Flags other than --headless need a value, and this is tested before the name is known,
        // so an unknown flag at the very end is reported as lacking its value.
        if (i + 1 >= args.size()) {
            return flag.starts_with("--") ? "missing value after " + flag
                                          : "unknown argument: " + flag;
        }
        // Moves the loop index onto the value, so the next pass starts at the following flag.
        const std::string& value = args[++i];
        if (flag == "--dt") {
            // Written as a negated comparison because NaN parses as a number and fails every
            // comparison; infinity is caught by the upper limit.
            if (!ParseNumber(value, options.dt) || !(options.dt > 0) || options.dt > 1) {
                return "--dt needs a frame time in seconds above 0 and at most 1, not " + value;
            }
        }
        else if (flag == "--seed") {
            // The unsigned 32-bit type sets the range: -1 and 4294967296 both fail to parse.
            std::uint32_t seed = 0;
            if (!ParseNumber(value, seed)) {
                return "--seed needs a whole number from 0 to 4294967295, not " + value;
            }
            options.seed = seed;
        }
        else if (flag == "--seconds") {
            double seconds = 0;
            // Zero is allowed; NaN fails the negated comparison and infinity the finite check.
            if (!ParseNumber(value, seconds) || !(seconds >= 0) || !std::isfinite(seconds)) {
                return "--seconds needs a number of seconds, not " + value;
            }
            options.seconds = seconds;
        }
        else if (flag == "--kind") {
            std::optional<ActivityKind> kind = ActivityKindFromName(value);
            if (!kind) {
                return "--kind needs an activity kind such as SUMA_Y_RESTA or MULTIPLICA, not " +
                       value;
            }
            options.kind = *kind;
        }
        else if (flag == "--variant") {
            if (!ParseNumber(value, options.variant)) {
                return "--variant needs a whole number (0 typed answer, 1 multiple choice), not " +
                       value;
            }
        }
        else if (flag == "--window") {
            if (!ParseWindowSize(value, options.windowWidth, options.windowHeight)) {
                return "--window needs a size such as 540x960, not " + value;
            }
        }
        else if (flag == "--data-dir") {
            options.dataDir = value;
        }
        else if (flag == "--scene") {
            options.scene = value;
        }
        else if (flag == "--script") {
            options.scriptPath = value;
        }
        else if (flag == "--log") {
            options.logPath = value;
        }
        else if (flag == "--audio-log") {
            options.audioLogPath = value;
        }
        else if (flag == "--assets") {
            options.assetsDir = value;
        }
        else if (flag == "--lang") {
            options.language = value;
        }
        else {
            return "unknown argument: " + flag;
        }
    }
    return options;
}
