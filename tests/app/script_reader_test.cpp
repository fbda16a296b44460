/*
 * Checks which scripts the reader accepts and the exact message it gives for the first line it
 * refuses. A table of whole scripts goes through ReadAll, which returns either commands or an
 * error text, and a separate test pulls commands from a stream through Next and then asks Error
 * why the reading stopped.
 */
#include "app/script_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Folds both outcomes into one string, so a table row can expect success or an exact message in
// the same field.
std::string ErrorOf(const std::string& text)
{
    auto read = ScriptReader::ReadAll(text);
    const auto* error = std::get_if<std::string>(&read);
    return error ? *error : "(accepted)";
}

struct ReaderCase {
    const char* name;
    std::string text;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the
// whole case.
void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptReaderTest : public testing::TestWithParam<ReaderCase> {};

// The line numbers count blank and comment lines too, so the message points at the file's line.
TEST_P(ScriptReaderTest, NamesTheLineThatBreaksTheScript)
{
    EXPECT_EQ(ErrorOf(GetParam().text), GetParam().error);
}

// "at 2 tapobj " is 12 characters, so with 5000 more the line has 5012, and the message quotes the
// first 12 + 48 = 60 of them.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptReaderTest,
    testing::Values(
        ReaderCase{"InOrder", "at 1 tap 5 5\n\n# a comment\nat 1 key 3\nat 2.5 quit\n",
                   "(accepted)"},
        ReaderCase{"LateLine", "at 1 tap 5 5\n# rest\nat 3 key 3\nat 2.5 quit\n",
                   "script line 4: its time 2.5 is earlier than line 3's 3; the lines of a "
                   "script must be in time order"},
        ReaderCase{"OverlongLine", "at 1 tap 5 5\nat 2 tapobj " + std::string(5000, 'x') + "\n",
                   "script line 2: longer than 4096 characters: 'at 2 tapobj " +
                       std::string(48, 'x') + "...' (5012 characters)"},
        ReaderCase{"BadLineAfterGoodOnes", "at 1 tap 5 5\nat 2 hop\n",
                   "script line 2: unknown command 'hop' (commands: tap, down, up, drag, touch "
                   "down, touch move, touch up, tapobj, "
                   "key, keydown, keyup, screenshot, dump, window, quit)"},
        ReaderCase{"LastLineWithoutLineFeed", "at 1 tap 5 5\nat 2 quit", "(accepted)"}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

// A lockstep driver sends one line at a time: the reader hands each command over as it comes and
// stops at the first late one.
TEST(ScriptReaderStreamTest, ReadsCommandByCommandAndStopsAtALateOne)
{
    std::istringstream input("at 1 tap 5 5\nat 4 key 3\nat 2 quit\nat 9 quit\n");
    ScriptReader reader(input);
    std::vector<double> times;
    // The empty optional for the third line ends the loop, so the line at 9, in order by itself,
    // is never delivered.
    while (const std::optional<ScriptCommand> command = reader.Next()) {
        times.push_back(command->time);
    }
    EXPECT_EQ(times, (std::vector<double>{1, 4}));
    EXPECT_EQ(reader.Error(), "script line 3: its time 2 is earlier than line 2's 4; the lines "
                              "of a script must be in time order");
}

} // namespace
