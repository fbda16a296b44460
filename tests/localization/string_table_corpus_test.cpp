// The inputs the string table fuzzer kept, read again in the ordinary build: the sanitizer
// build then checks every one of them on each run, without libFuzzer.
#include "../engine/kept_corpus.h"

#include "engine/log.h"
#include "localization/string_table_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringTableCorpusTest, EveryKeptInputGivesEntriesOrTheErrorLine)
{
    const std::filesystem::path corpus = KeptCorpusFolder("string_table");
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int readCount = 0;
    int rejectedCount = 0;
    for (const KeptInput& input : KeptInputs(corpus)) {
        const std::string& name = input.name;
        engine::LogCapture log;
        const bool read = StringTableReader::Read(input.bytes, name).has_value();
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
