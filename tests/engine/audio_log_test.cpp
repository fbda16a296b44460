#include "engine/audio_log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LineCase {
    const char* name;
    engine::AudioPlayRecord record;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class AudioLogLineTest : public testing::TestWithParam<LineCase> {};

// Every number is written whole whatever its size; a form that cannot fit three decimals falls
// back to the shortest exact one, never to the bytes of a buffer.
TEST_P(AudioLogLineTest, WritesEveryNumberWhole)
{
    EXPECT_EQ(engine::AudioLog::Line(GetParam().record), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, AudioLogLineTest,
    testing::Values(LineCase{"Ordinary",
                             {12.35, "effect", "click", 3, 0.8f, 1.0f},
                             "12.350 effect click source=3 volume=0.800 pitch=1.000"},
                    LineCase{"NoClip",
                             {0, "pause", "", 0, 1.0f, 1.0f},
                             "0.000 pause - source=0 volume=1.000 pitch=1.000"},
                    LineCase{"HugeVolume",
                             {1, "effect", "c", 1, 1e30f, 1.0f},
                             "1.000 effect c source=1 volume=1000000015047466219876688855040.000 "
                             "pitch=1.000"},
                    LineCase{"TimeTooLongForThreeDecimals",
                             {1e300, "effect", "c", 1, 1.0f, 1.0f},
                             "1e+300 effect c source=1 volume=1.000 pitch=1.000"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

} // namespace
