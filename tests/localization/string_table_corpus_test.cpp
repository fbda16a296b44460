// The inputs the string table fuzzer kept, read again in the ordinary build: the sanitizer
// build then checks every one of them on each run, without libFuzzer.
#include "engine/log.h"
#include "localization/string_table_reader.h"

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

TEST(StringTableCorpusTest, EveryKeptInputGivesEntriesOrTheErrorLine)
{
    const std::filesystem::path corpus = std::filesystem::path(FS_FUZZ_CORPUS) / "string_table";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int readCount = 0;
    int rejectedCount = 0;
    for (const auto& input : std::filesystem::directory_iterator(corpus)) {
        const std::string name = input.path().filename().string();
        engine::LogCapture log;
        const bool read = StringTableReader::Read(ReadBytes(input.path()), name).has_value();
        EXPECT_NE(read, log.ContainsPrefix("string table " + name + " could not be read ("))
            << name;
        if (read) {
            ++readCount;
        }
        else {
            ++rejectedCount;
        }
    }
    // A kept corpus reaches both ways out of the reader; an empty or one-sided one (a lost
    // corpus, or a reader that refuses everything) would let every input above pass.
    EXPECT_GT(readCount, 0);
    EXPECT_GT(rejectedCount, 0);
}

} // namespace
