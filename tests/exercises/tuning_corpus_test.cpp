// The inputs the tuning fuzzer kept, read again in the ordinary build: the sanitizer build then
// checks every one of them on each run, without libFuzzer. Each input stands for one tuning file
// as fuzz/tuning_input.h says.
#include "../../fuzz/tuning_input.h"

#include "exercises/tuning_limits.h"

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

TEST(TuningCorpusTest, EveryKeptInputGivesPlayableTuningOrAnErrorNamingItsFile)
{
    const std::filesystem::path corpus = std::filesystem::path(FS_FUZZ_CORPUS) / "tuning";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int readCount = 0;
    int rejectedCount = 0;
    for (const auto& input : std::filesystem::directory_iterator(corpus)) {
        const std::string name = input.path().filename().string();
        const TuningLoadResult result = tuning_input::Read(ReadBytes(input.path()));
        if (!result.tuning) {
            EXPECT_TRUE(result.error.starts_with("assets/Tuning/")) << name << ": " << result.error;
            ++rejectedCount;
            continue;
        }
        EXPECT_EQ(FindTuningLimitViolation(result.tuning->gameSettings, 12), std::nullopt) << name;
        ++readCount;
    }
    EXPECT_GT(readCount, 0);
    EXPECT_GT(rejectedCount, 0);
}

} // namespace
