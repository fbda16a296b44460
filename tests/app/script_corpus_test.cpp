// The inputs the script fuzzer kept, read again in the ordinary build: the sanitizer build then
// checks every one of them on each run, without libFuzzer.
#include "app/script_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ScriptCorpusTest, EveryKeptInputGivesBoundedCommandsOrAnErrorNamingItsLine)
{
    const std::filesystem::path corpus = std::filesystem::path(FS_FUZZ_CORPUS) / "script";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int readCount = 0;
    int rejectedCount = 0;
    for (const auto& input : std::filesystem::directory_iterator(corpus)) {
        const std::string name = input.path().filename().string();
        const auto read = ScriptReader::ReadAll(ReadBytes(input.path()));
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
