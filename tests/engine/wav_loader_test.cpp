/*
 * Writes sine tones as WAV files into a temporary directory, loads them back and compares rate,
 * channels, length and level with what went in. Clips within the length limit come back at 48000
 * Hz, while a longer one keeps the rate of its file. A file that cannot be loaded gives a null
 * clip and a logged error, which a LogCapture created before the load picks up.
 */
#include "temporary_directory.h"

#include "engine/log.h"
#include "engine/wav_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Writes the lowest bytes of the value, least significant first, as RIFF requires on any host.
// 44100 is 0xAC44, so with four bytes it goes out as 44 AC 00 00.
void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A 16-bit mono PCM file, the format tools/make_sounds.sh writes.
void WriteWav(const std::string& path, int rate, const std::vector<std::int16_t>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    // The RIFF size leaves out the first eight bytes of the file, so it is the remaining 36 header
    // bytes plus the data. 11025 samples are 22050 data bytes and give 22086.
    Put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: both follow from one channel of two bytes and must
    // change together with the channel count or sample width.
    Put(out, static_cast<std::uint32_t>(rate * 2), 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, dataBytes, 4);
    for (std::int16_t s : samples) {
        Put(out, static_cast<std::uint16_t>(s), 2);
    }
}

// The count is truncated to whole samples: 0.5 s at 22050 Hz gives 11025. With an amplitude of at
// most 1, the factor 32767 keeps the rounded value within 16 bits.
std::vector<std::int16_t> Sine(int rate, double frequency, double seconds, double amplitude)
{
    std::vector<std::int16_t> samples;
    const int count = static_cast<int>(rate * seconds);
    for (int i = 0; i < count; ++i) {
        samples.push_back(static_cast<std::int16_t>(std::lround(
            amplitude * 32767 * std::sin(2 * std::numbers::pi * frequency * i / rate))));
    }
    return samples;
}

class WavLoaderRoundTripTest : public testing::TestWithParam<int> {};

TEST_P(WavLoaderRoundTripTest, LoadsAMonoFileAsMonoAtTheMixerRateWithItsLengthAndLevel)
{
    const int rate = GetParam();
    TemporaryDirectory directory;
    const std::string path = directory.File("tone_a.wav");
    WriteWav(path, rate, Sine(rate, 440, 0.5, 0.5));

    const std::unique_ptr<engine::AudioClip> clip = engine::LoadWav(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "tone_a");
    EXPECT_EQ(clip->sampleRate, 48000);
    EXPECT_EQ(clip->channels, 1);
    // One sample at 48000 Hz is the tolerance, since a converted length may not fall on a whole
    // sample.
    EXPECT_NEAR(clip->LengthSeconds(), 0.5f, 1.0f / 48000);

    float peak = 0;
    double energy = 0;
    for (const float sample : clip->samples) {
        peak = std::max(peak, std::fabs(sample));
        energy += sample * sample;
    }
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    // The mean runs over the whole clip, so silence in place of the end lowers it. A full sine of
    // amplitude 0.5 gives about 0.354; with the last fifth silent it would be about 0.316, outside
    // the tolerance.
    const double rms = std::sqrt(energy / static_cast<double>(clip->samples.size()));
    EXPECT_NEAR(rms, 0.5 / std::numbers::sqrt2, 0.02) << "the tail made it through the resampler";
}

INSTANTIATE_TEST_SUITE_P(Rates, WavLoaderRoundTripTest, testing::Values(48000, 44100, 22050));

TEST(WavLoaderTest, AClipLongerThanTheConversionLimitKeepsTheFilesRateAndChannels)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("music.wav");
    const std::vector<std::int16_t> samples = Sine(22050, 440, 0.5, 0.5);
    WriteWav(path, 22050, samples);

    // The clip lasts 0.5 s, so a limit of 0.4 s leaves it unconverted.
    const std::unique_ptr<engine::AudioClip> kept = engine::LoadWav(path, 0.4f);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->sampleRate, 22050);
    EXPECT_EQ(kept->channels, 1);
    ASSERT_EQ(kept->samples.size(), samples.size()) << "nothing resampled, nothing padded";
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_NEAR(kept->samples[i], samples[i] / 32768.0f, 1e-4f) << "sample " << i;
    }
    EXPECT_NEAR(kept->LengthSeconds(), 0.5f, 1e-6f);

    const std::unique_ptr<engine::AudioClip> atLimit = engine::LoadWav(path, 0.5f);
    ASSERT_NE(atLimit, nullptr);
    EXPECT_EQ(atLimit->sampleRate, 48000) << "a clip exactly at the limit is still converted";
    EXPECT_EQ(atLimit->channels, 1);
}

TEST(WavLoaderTest, AMissingFileIsNoClipAndAnErrorNamingIt)
{
    engine::LogCapture capture;
    EXPECT_EQ(engine::LoadWav("/nonexistent/Sounds/gone.wav"), nullptr);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    // Only the start of the message is compared, which leaves the reason after the colon free to
    // vary.
    EXPECT_TRUE(capture.ContainsPrefix("Cannot load the sound /nonexistent/Sounds/gone.wav: "));
}

TEST(WavLoaderTest, AFileThatIsNotAWavIsNoClipAndAnErrorNamingIt)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("broken.wav");
    std::ofstream(path) << "this is not a wave file, only text pretending to be one";
    engine::LogCapture capture;
    EXPECT_EQ(engine::LoadWav(path), nullptr);
    EXPECT_TRUE(capture.ContainsPrefix("Cannot load the sound " + path + ": "));
}

} // namespace
