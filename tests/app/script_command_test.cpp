/*
 * Pins down the language of the input scripts, one command per line in the form "at TIME VERB
 * ARGUMENTS". Parse takes the line and its number and returns either a ScriptCommand or an error
 * string that quotes the number. The tests cover accepted commands, the forms listed for the help,
 * the exact wording of refusals and the limits on time and position. The last one covers the
 * shortening of quoted text.
 */
#include "app/script_command.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Verb = ScriptCommand::Verb;

// Unwraps a line that should parse. An error becomes a test failure carrying its message, and a
// default command is returned so that the caller can go on. The 1 is the line number that error
// messages repeat.
ScriptCommand Parsed(const std::string& line)
{
    auto parsed = ScriptCommand::Parse(line, 1);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<ScriptCommand>(parsed);
}

TEST(ScriptCommandTest, KeyNamesAreTakenInAnyCase)
{
    struct Case {
        const char* line;
        Verb verb;
        engine::KeyCode key;
    };
    // Each key verb is paired with a name in a different case. DOWN and KP7 must reach DownArrow
    // and Keypad7, so the names are aliases and not simply the enumerators' spelling.
    for (const Case c : {Case{"at 1 key Return", Verb::Key, engine::KeyCode::Return},
                         Case{"at 1 keydown DOWN", Verb::KeyDown, engine::KeyCode::DownArrow},
                         Case{"at 1 keyup KP7", Verb::KeyUp, engine::KeyCode::Keypad7}}) {
        const ScriptCommand command = Parsed(c.line);
        EXPECT_EQ(command.verb, c.verb) << c.line;
        EXPECT_EQ(command.key, c.key) << c.line;
    }
}

TEST(ScriptCommandTest, ATouchNamesItsFingerAndWhereItIs)
{
    struct Case {
        const char* line;
        Verb verb;
        engine::PointerId finger;
    };
    // Finger 10 is the highest number allowed. The verb consists of two words, so the finger is
    // the first word after "down", "move" or "up", followed by X and Y.
    for (const Case c : {Case{"at 2 touch down 1 100.5 1800", Verb::TouchDown, 1},
                         Case{"at 2 touch move 10 100.5 1800", Verb::TouchMove, 10},
                         Case{"at 2 touch up 7 100.5 1800", Verb::TouchUp, 7}}) {
        const ScriptCommand command = Parsed(c.line);
        EXPECT_EQ(command.verb, c.verb) << c.line;
        EXPECT_EQ(command.finger, c.finger) << c.line;
        // The position is stored in from, the fraction is kept, and a touch has no second point to
        // give.
        EXPECT_EQ(command.from, (engine::Vector2{100.5f, 1800})) << c.line;
        EXPECT_EQ(command.time, 2) << c.line;
    }
}

// The help lists these forms; each must be a line the parser takes. Upper-case words stand for
// arguments, lower-case ones are written as they stand.
TEST(ScriptCommandTest, EveryFormTheHelpShowsParses)
{
    for (const std::string& form : ScriptCommand::Forms()) {
        std::istringstream words(form);
        std::string at, time, verb;
        // The first three words are split off so that the placeholder T can be replaced by the
        // time 1; what remains is turned into sample arguments one word at a time.
        words >> at >> time >> verb;
        std::string line = at + " 1 " + verb;
        for (std::string word; words >> word;) {
            // The cast is needed because islower is undefined for negative values, which a plain
            // char can hold.
            const bool literal = std::islower(static_cast<unsigned char>(word[0])) != 0;
            // Of alternatives such as hide|show, the first.
            line += literal          ? " " + word.substr(0, word.find('|'))
                    : word == "NAME" ? " return"
                                     : " 1";
        }
        auto parsed = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(std::holds_alternative<ScriptCommand>(parsed)) << form;
    }
    // The first and last forms are fixed, so an empty or cut list cannot pass the loop unnoticed.
    EXPECT_EQ(ScriptCommand::Forms().front(), "at T tap X Y");
    EXPECT_EQ(ScriptCommand::Forms().back(), "at T quit");
}

TEST(ScriptCommandTest, AMistakeNamesTheLineAndWhatWouldHaveBeenTaken)
{
    struct Case {
        const char* line;
        std::string error;
    };
    // The checks have an order that the messages reveal. "touch 2 10 10" lacks down, move or up
    // and is an unknown command, not a bad finger. "touch up 2 10" is a known command with two of
    // its three arguments. The fingers 0, 1.5 and 11 have the right count and fail on the range
    // from 1 to 10 or on being whole.
    for (const Case& c : std::vector<Case>{
             {"at 1 key enter", "script line 1: unknown key 'enter' (keys: 0-9, kp0-kp9, return, "
                                "backspace, escape, up, down, left, right)"},
             {"at 1 press 4", "script line 1: unknown command 'press' (commands: tap, down, up, "
                              "drag, touch down, touch move, touch up, tapobj, key, keydown, "
                              "keyup, screenshot, dump, window, quit)"},
             {"at 1 window close", "script line 1: 'window' takes hide or show, got 'close'"},
             {"at 1 touch 2 10 10", "script line 1: unknown command 'touch' (commands: tap, "
                                    "down, up, drag, touch down, touch move, touch up, tapobj, "
                                    "key, keydown, keyup, screenshot, dump, window, "
                                    "quit)"},
             {"at 1 touch up 2 10", "script line 1: 'touch up' takes 3 argument(s), got 2"},
             {"at 1 touch down 0 10 10",
              "script line 1: the finger '0' is not a whole number from 1 to 10"},
             {"at 1 touch move 1.5 10 10",
              "script line 1: the finger '1.5' is not a whole number from 1 to 10"},
             {"at 1 touch down 11 10 10",
              "script line 1: the finger '11' is not a whole number from 1 to 10"},
             {"at 1 touch down 3 10 y", "script line 1: 'y' is not a number"},
             {"at 1 tap 10", "script line 1: 'tap' takes 2 argument(s), got 1"},
             {"at 1 drag 0 0 5 5", "script line 1: 'drag' takes 5 argument(s), got 4"},
             {"at 1 quit now", "script line 1: 'quit' takes 0 argument(s), got 1"},
         }) {
        auto parsed = ScriptCommand::Parse(c.line, 1);
        const auto* error = std::get_if<std::string>(&parsed);
        // An accepted line yields a marker in place of an error, so a parse that should have
        // failed shows up as a plain text difference.
        EXPECT_EQ(error ? *error : "(accepted)", c.error) << c.line;
    }
}

// Each bound keeps a run finite: a command past a day of game time, a drag that would outlast it
// or a point absurdly far off the canvas would otherwise hold a headless run for ever.
TEST(ScriptCommandTest, TimesDurationsAndPointsPastTheirBoundsAreRefused)
{
    struct Case {
        std::string line;
        std::string error;
    };
    const std::string end = "past the end of a script, 86400 s";
    // The limits are inclusive. A drag is judged by its end: 1 + 86399 = 86400 is accepted, 86000
    // + 401 = 86401 is not, although 401 s alone would be fine. Points may lie as far as 10000
    // from zero in either direction, so -10000 passes and -10001 fails. The time of 70 nines also
    // shows that an overlong word is cut to 60 characters in the message.
    for (const Case& c : std::vector<Case>{
             {"at 86400 quit", "(accepted)"},
             {"at 86400.001 quit", "script line 1: the time '86400.001' is " + end},
             {"at 1e308 quit", "script line 1: the time '1e308' is " + end},
             {"at 1 drag 0 0 5 5 86399", "(accepted)"},
             {"at 1 drag 0 0 5 5 1e300", "script line 1: the drag would end " + end},
             {"at 86000 drag 0 0 5 5 401", "script line 1: the drag would end " + end},
             {"at 1 tap -10000 10000", "(accepted)"},
             {"at 1 tap 1e300 5",
              "script line 1: '1e300' is too far off the canvas (at most 10000 either way)"},
             {"at 1 drag 0 0 5 -10001 1",
              "script line 1: '-10001' is too far off the canvas (at most 10000 either way)"},
             {"at " + std::string(70, '9') + " quit", "script line 1: the time '" +
                                                          std::string(60, '9') +
                                                          "...' (70 characters) is " + end},
         }) {
        auto parsed = ScriptCommand::Parse(c.line, 1);
        const auto* error = std::get_if<std::string>(&parsed);
        EXPECT_EQ(error ? *error : "(accepted)", c.error) << c.line;
    }
}

TEST(ScriptCommandTest, AQuotedPieceIsShortenedBetweenCharactersNotInsideOne)
{
    // 59 ASCII letters and then a two-byte letter across the cut.
    const std::string text = std::string(59, 'a') + "\u00e9" + std::string(20, 'b');
    // A cut after 60 bytes would split the two-byte letter, so it moves back to 59 and the letter
    // is dropped whole. The number in brackets counts bytes of the full text: 59 + 2 + 20 = 81.
    EXPECT_EQ(ScriptCommand::Quoted(text), "'" + std::string(59, 'a') + "...' (81 characters)");
    // Text that is short enough is quoted whole, without dots or a count.
    EXPECT_EQ(ScriptCommand::Quoted("short"), "'short'");
}

} // namespace
