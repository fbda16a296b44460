// The inputs the script fuzzer kept, read again in the ordinary build: the sanitizer build then
// checks every one of them on each run, without libFuzzer.
#include "../engine/kept_corpus.h"

#include "app/script_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScriptCorpusTest, EveryKeptInputGivesBoundedCommandsOrAnErrorNamingItsLine)
{
    const std::filesystem::path corpus = KeptCorpusFolder("script");
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int readCount = 0;
    int rejectedCount = 0;
    for (const KeptInput& input : KeptInputs(corpus)) {
        const std::string& name = input.name;
        const auto read = ScriptReader::ReadAll(input.bytes);
        if (const auto* error = std::get_if<std::string>(&read)) {
            EXPECT_TRUE(error->starts_with("script line ")) << name << ": " << *error;
            ++rejectedCount;
            continue;
        }
        for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(read)) {
            EXPECT_LE(command.time + command.duration, ScriptCommand::kMaxTime) << name;
        }
        ++readCount;
    }
    // A kept corpus reaches both ways out of the reader; an empty or one-sided one (a lost
    // corpus, or a reader that refuses everything) would let every input above pass.
    EXPECT_GT(readCount, 0);
    EXPECT_GT(rejectedCount, 0);
}

} // namespace
