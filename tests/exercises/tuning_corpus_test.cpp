// The inputs the tuning fuzzer kept, read again in the ordinary build: the sanitizer build then
// checks every one of them on each run, without libFuzzer. Each input stands for one tuning file
// as fuzz/tuning_input.h says.
#include "../../fuzz/tuning_input.h"
#include "../engine/kept_corpus.h"

#include "exercises/tuning_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TuningCorpusTest, EveryKeptInputGivesPlayableTuningOrAnErrorNamingItsFile)
{
    const std::filesystem::path corpus = KeptCorpusFolder("tuning");
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int readCount = 0;
    int rejectedCount = 0;
    for (const KeptInput& input : KeptInputs(corpus)) {
        const std::string& name = input.name;
        const TuningLoadResult result = tuning_input::Read(input.bytes);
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
