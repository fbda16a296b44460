/*
 * Pins down how the command line is parsed: accepted values, defaults, the exact wording of
 * refusals, and the help text. Parse returns either a CommandLine or an error string, and two
 * helpers unwrap the one a test expects. The lists of kinds and languages are shared by the error
 * and help tests, so a change to either list must show up in both places. The last test ties the
 * README to the same help text.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Unwraps a parse that should succeed. A refusal is reported as a test failure together with its
// message, and a default CommandLine is returned so that the caller's remaining checks can still
// run.
CommandLine Parsed(const Args& args)
{
    auto parsed = CommandLine::Parse(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<CommandLine>(parsed);
}

// Unwraps a parse that should fail. If the arguments were accepted it returns a marker that equals
// none of the expected messages, so the comparison fails readably instead of dereferencing null.
std::string ErrorOf(const Args& args)
{
    auto parsed = CommandLine::Parse(args);
    const auto* error = std::get_if<std::string>(&parsed);
    return error ? *error : "(accepted)";
}

constexpr const char* kKinds = "REPRESENTA, FRACCIONES_EQUIVALENTES, SIMPLIFICA, SUMA_Y_RESTA, "
                               "SUMA_Y_RESTA_DISTINTO_DEMOM, MULTIPLICA, DIVIDE";
constexpr const char* kLanguages = "en, es, fr, pt, it, de, sv, ru, cs (cs is simplified Chinese)";

// One command line that must be refused, with the complete message expected for it.
struct BadCase {
    Args args;
    std::string error;
};

TEST(CommandLineTest, ABadValueIsRefusedWithTheValuesItWouldHaveTaken)
{
    const std::string kinds = kKinds;
    const std::string languages = kLanguages;
    const std::string variants = "--variant needs 0 (typed answer) or 1 (multiple choice), not ";
    const std::string matchKinds = "--match-kinds needs some of REPRESENTA, SUMA_Y_RESTA, "
                                   "SUMA_Y_RESTA_DISTINTO_DEMOM, MULTIPLICA, DIVIDE, each once, "
                                   "separated by commas, not ";
    const std::string dts = "--dt needs a frame time in seconds from 0.001 to 1, not ";
    const std::string seconds = "--seconds needs a number of seconds from 0 to 86400, not ";
    // The values sit just past a limit or look plausible: 0.0009 is below the shortest frame of
    // 0.001 and 86400.5 is above the longest run, while inf and 1e18 would pass a check for being
    // numeric alone. Language codes must match in case, so EN is refused although en is listed.
    // SIMPLIFICA is a valid kind but not one for matches, and divide,DIVIDE is a repeat because
    // case is ignored there.
    for (const BadCase& c : std::vector<BadCase>{
             {{"--lang", "xx"}, "--lang needs one of " + languages + ", not xx"},
             {{"--lang", "zh"}, "--lang needs one of " + languages + ", not zh"},
             {{"--lang", "EN"}, "--lang needs one of " + languages + ", not EN"},
             {{"--variant", "2"}, variants + "2"},
             {{"--variant", "-1"}, variants + "-1"},
             {{"--variant", "one"}, variants + "one"},
             {{"--kind", "multiply"},
              "--kind needs one of " + kinds + " (in any case), not multiply"},
             {{"--dt", "0"}, dts + "0"},
             {{"--dt", "1e-7"}, dts + "1e-7"},
             {{"--dt", "0.0009"}, dts + "0.0009"},
             {{"--dt", "1.5"}, dts + "1.5"},
             {{"--seed", "-3"}, "--seed needs a whole number from 0 to 4294967295, not -3"},
             {{"--seconds", "inf"}, seconds + "inf"},
             {{"--seconds", "1e18"}, seconds + "1e18"},
             {{"--seconds", "86400.5"}, seconds + "86400.5"},
             {{"--seconds", "-1"}, seconds + "-1"},
             {{"--window", "540"}, "--window needs a size such as 540x960, not 540"},
             {{"--match-kinds", "SIMPLIFICA"}, matchKinds + "SIMPLIFICA"},
             {{"--match-kinds", "divide,DIVIDE"}, matchKinds + "divide,DIVIDE"},
             {{"--match-kinds", ","}, matchKinds + ","},
         }) {
        // Both arguments are printed on failure, since a loop over many cases would otherwise not
        // tell which one broke.
        EXPECT_EQ(ErrorOf(c.args), c.error) << c.args[0] << " " << c.args[1];
    }
}

TEST(CommandLineTest, TheLimitsOfTheFrameTimeAndTheRunLengthAreTaken)
{
    // The bounds are inclusive: 0.001 and 1 are taken here, while 0.0009 and 1.5 are refused in
    // the test above.
    EXPECT_FLOAT_EQ(Parsed({"--dt", "0.001"}).dt, 0.001f);
    EXPECT_FLOAT_EQ(Parsed({"--dt", "1"}).dt, 1.0f);
    EXPECT_EQ(Parsed({"--seconds", "86400"}).seconds, 86400.0);
    EXPECT_EQ(Parsed({"--seconds", "0"}).seconds, 0.0);
}

TEST(CommandLineTest, AnUnknownOptionIsCalledUnknownWhereverItStands)
{
    // An unknown option must be named even when a valid one stands before or after it, and the 1
    // behind --bogus must not become the complaint. A word without a dash is called an argument
    // instead of an option, and a known option at the very end lacks its value.
    for (const BadCase& c : std::vector<BadCase>{
             {{"--bogus"}, "unknown option --bogus"},
             {{"--headless", "--bogus"}, "unknown option --bogus"},
             {{"--bogus", "1", "--headless"}, "unknown option --bogus"},
             {{"-x"}, "unknown option -x"},
             {{"stray"}, "unknown argument stray"},
             {{"--headless", "--kind"}, "missing value after --kind"},
         }) {
        EXPECT_EQ(ErrorOf(c.args), c.error) << testing::PrintToString(c.args);
    }
}

TEST(CommandLineTest, KindsAreMatchedInAnyCase)
{
    EXPECT_EQ(Parsed({"--kind", "multiplica"}).kind, ActivityKind::MULTIPLICA);
    // The list keeps the order in which the kinds were typed, so DIVIDE comes first although it is
    // last in the help.
    EXPECT_EQ(Parsed({"--match-kinds", "divide,Representa"}).matchKinds,
              (std::vector<ActivityKind>{ActivityKind::DIVIDE, ActivityKind::REPRESENTA}));
    EXPECT_TRUE(Parsed({}).matchKinds.empty());
    EXPECT_EQ(Parsed({"--kind", "Suma_Y_Resta_Distinto_Demom"}).kind,
              ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM);
    EXPECT_EQ(Parsed({"--kind", "DIVIDE"}).kind, ActivityKind::DIVIDE);
}

TEST(CommandLineTest, GoodValuesAndSwitchesAreKept)
{
    // Switches and options with values are mixed, so a switch that swallowed the following word
    // would spoil a later check.
    const CommandLine options = Parsed({"--headless", "--verbose", "--variant", "1", "--lang", "cs",
                                        "--seed", "7", "--window", "540x960", "--seconds", "2.5",
                                        "--log", "build/run.log", "--multiplayer", "--fullscreen"});
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.multiplayer);
    EXPECT_TRUE(options.verbose);
    EXPECT_EQ(options.variant, 1);
    EXPECT_EQ(options.language, "cs");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.windowWidth, 540);
    EXPECT_EQ(options.windowHeight, 960);
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.logPath, "build/run.log");
    EXPECT_FALSE(options.showHelp || options.showVersion);

    // An empty argument list is valid. The language stays empty here, which keeps "not given"
    // distinct from any of the codes.
    const CommandLine defaults = Parsed({});
    EXPECT_FALSE(defaults.headless || defaults.verbose || defaults.multiplayer ||
                 defaults.fullscreen);
    EXPECT_EQ(defaults.scene, "QuickLoad");
    EXPECT_EQ(defaults.language, "");
    EXPECT_EQ(defaults.variant, 0);
}

TEST(CommandLineTest, VersionIsAskedFor)
{
    EXPECT_TRUE(Parsed({"--version"}).showVersion);
    EXPECT_TRUE(Parsed({"--headless", "--version"}).showVersion);
}

TEST(CommandLineTest, HelpIsRecognisedAnywhereEvenAfterAMistake)
{
    // Help wins over mistakes on either side of it: in --kind bogus -h the bad value comes first,
    // yet the parse must succeed. Parsed also fails the test if an error comes back instead.
    for (const Args& args : std::vector<Args>{{"--help"},
                                              {"-h"},
                                              {"--headless", "--help"},
                                              {"--kind", "bogus", "-h"},
                                              {"--bogus", "--help"}}) {
        EXPECT_TRUE(Parsed(args).showHelp) << testing::PrintToString(args);
    }
}

// The help with its line breaks and indents folded into single spaces, as it reads.
std::string HelpAsRead()
{
    // Reading word by word skips any run of spaces and newlines, so a phrase can be found even
    // where the help wraps it. The list of kinds needs this: it is longer than the 80 characters
    // allowed for a line.
    std::istringstream words(CommandLine::Help());
    std::string text;
    for (std::string word; words >> word;) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

TEST(CommandLineTest, HelpNamesEveryKindLanguageAndTheDataFolder)
{
    const std::string help = HelpAsRead();
    for (const char* text : {kKinds, kLanguages, "$XDG_DATA_HOME/fraction-sprint",
                             "~/.local/share/fraction-sprint", "--verbose", "--version",
                             "-h, --help", "at T drag X0 Y0 X1 Y1 DURATION", "kp0-kp9, return"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
    // The width is checked on the raw text, because the folded version has no line breaks left.
    std::istringstream lines(CommandLine::Help());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(CommandLineTest, TheReadmeShowsTheHelpAsItStands)
{
    std::ifstream readme(FS_SOURCE_ASSETS "/../README.md");
    std::stringstream text;
    text << readme.rdbuf();
    // The closing fence is joined straight to the help, so the help's own last newline is part of
    // the match. A README that cannot be opened gives an empty text and fails here too.
    EXPECT_THAT(text.str(), testing::HasSubstr("```\n" + CommandLine::Help() + "```\n"))
        << "paste the output of --help into README.md";
}

} // namespace
