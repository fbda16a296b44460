/*
 * Checks the arithmetic and the bookkeeping of engine::AudioMixer on small made-up clips whose
 * right answers are easy to work out. The voice and limit tests call the static MixVoice and Limit
 * directly on a buffer, so gain, resampling, looping and limiting are seen apart from each other.
 * The fixture tests go through a mixer with sources, where Play and PlayOneShot start voices, Mix
 * renders them and Advance moves positions without an output buffer. Buffers hold interleaved
 * stereo, so they need two floats for each frame asked of MixVoice or Mix.
 */
#include "engine/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioMixer;

// A mono clip whose frame i holds i * step: interpolation and resampling show in the values.
AudioClip Ramp(int frames, float step, int sampleRate = AudioMixer::kSampleRate)
{
    AudioClip clip;
    clip.name = "ramp";
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    for (int i = 0; i < frames; ++i) {
        clip.samples.push_back(static_cast<float>(i) * step);
    }
    return clip;
}

// The clip keeps AudioClip's default rate and channel count. The tests rely on these being the
// mixer's rate and two channels: three frames made here must come out as exactly three.
AudioClip Constant(int frames, float left, float right)
{
    AudioClip clip;
    for (int i = 0; i < frames; ++i) {
        clip.samples.push_back(left);
        clip.samples.push_back(right);
    }
    return clip;
}

std::vector<float> Left(const std::vector<float>& stereo)
{
    std::vector<float> left;
    // Left and right samples alternate, left first, so the even indices are the left channel.
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        left.push_back(stereo[i]);
    }
    return left;
}

TEST(AudioMixerVoiceTest, ScalesEachChannelByVolumeTimesGain)
{
    const AudioClip clip = Constant(8, 0.5f, -0.25f);
    AudioMixer::Voice voice{&clip, 0, 0.5f, false};
    std::vector<float> out(8, 0.0f);

    // The voice's own gain of 0.5 times the volume of 0.8 is 0.4, which turns 0.5 into 0.2 and
    // -0.25 into -0.1. The result is true because only four of the clip's eight frames are used
    // up.
    EXPECT_TRUE(AudioMixer::MixVoice(voice, 0.8f, 1.0f, out.data(), 4));
    for (std::size_t i = 0; i < out.size(); i += 2) {
        EXPECT_FLOAT_EQ(out[i], 0.2f);
        EXPECT_FLOAT_EQ(out[i + 1], -0.1f);
    }
}

TEST(AudioMixerVoiceTest, AddsIntoWhatTheBufferAlreadyHolds)
{
    const AudioClip clip = Constant(4, 0.25f, 0.25f);
    AudioMixer::Voice voice{&clip, 0, 1, false};
    std::vector<float> out(8, 0.5f);

    AudioMixer::MixVoice(voice, 1.0f, 1.0f, out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    // Index 7 is the right sample of the fourth and last frame, so the whole buffer is known to be
    // reached.
    EXPECT_FLOAT_EQ(out[7], 0.75f);
}

// Output frame n reads clip position n * pitch * clipRate / 48000, and the ramp rises by 0.01 a
// frame, so each expected value is a hundredth of that position. With pitch 1.5 at 48000 Hz, frame
// 1 reads position 1.5, halfway between 0.01 and 0.02, which gives 0.015.
struct PitchCase {
    float pitch;
    int clipRate;
    std::vector<float> expectedLeft;
};

void PrintTo(const PitchCase& c, std::ostream* out)
{
    *out << "pitch " << c.pitch << ", clip at " << c.clipRate << " Hz";
}

// Test names take no '.', so a pitch of 1.5 reads "Pitch1_5".
std::string PitchCaseName(const testing::TestParamInfo<PitchCase>& info)
{
    std::ostringstream name;
    name << "Pitch" << info.param.pitch << "ClipAt" << info.param.clipRate;
    std::string text = name.str();
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

class AudioMixerPitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(AudioMixerPitchTest, ResamplesWithLinearInterpolation)
{
    const PitchCase& c = GetParam();
    // Sixteen frames are more than any case reads: the fastest, pitch 2 at 48000 Hz, gets to
    // position 6, so the clip's end never affects the values.
    const AudioClip clip = Ramp(16, 0.01f, c.clipRate);
    AudioMixer::Voice voice{&clip, 0, 1, false};
    std::vector<float> out(c.expectedLeft.size() * 2, 0.0f);

    AudioMixer::MixVoice(voice, 1.0f, c.pitch, out.data(), static_cast<int>(c.expectedLeft.size()));
    const std::vector<float> left = Left(out);
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_NEAR(left[i], c.expectedLeft[i], 1e-6f) << "frame " << i;
        EXPECT_FLOAT_EQ(out[i * 2 + 1], left[i]) << "a mono clip feeds both channels";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixerPitchTest,
    testing::Values(PitchCase{1.0f, 48000, {0.0f, 0.01f, 0.02f, 0.03f}},
                    PitchCase{2.0f, 48000, {0.0f, 0.02f, 0.04f, 0.06f}},
                    PitchCase{0.5f, 48000, {0.0f, 0.005f, 0.01f, 0.015f}},
                    PitchCase{1.5f, 48000, {0.0f, 0.015f, 0.03f, 0.045f}},
                    // A clip at half the mixer's rate plays at its own speed, not twice as fast.
                    PitchCase{1.0f, 24000, {0.0f, 0.005f, 0.01f, 0.015f}},
                    // The music's own rate, kept as stored: 22050 / 48000 clip frames a frame.
                    PitchCase{1.0f, 22050, {0.0f, 0.00459375f, 0.0091875f, 0.01378125f}},
                    PitchCase{2.0f, 22050, {0.0f, 0.0091875f, 0.018375f, 0.0275625f}}),
    PitchCaseName);

TEST(AudioMixerVoiceTest, AOneTimeVoiceEndsAtItsLastFrameAndLeavesTheRestSilent)
{
    const AudioClip clip = Constant(3, 1.0f, 1.0f);
    AudioMixer::Voice voice{&clip, 0, 1, false};
    std::vector<float> out(12, 0.0f);

    // Six frames are asked of a three-frame clip. False reports that the voice ran out within this
    // buffer, and the frames after its end keep the zeros they started with.
    EXPECT_FALSE(AudioMixer::MixVoice(voice, 1.0f, 1.0f, out.data(), 6));
    EXPECT_EQ(Left(out), (std::vector<float>{1, 1, 1, 0, 0, 0}));
}

TEST(AudioMixerVoiceTest, ALoopingVoiceWrapsAndInterpolatesAcrossTheSeam)
{
    const AudioClip clip = Ramp(4, 0.1f);
    AudioMixer::Voice voice{&clip, 0, 1, true};
    std::vector<float> out(20, 0.0f);

    EXPECT_TRUE(AudioMixer::MixVoice(voice, 1.0f, 1.0f, out.data(), 10));
    const std::vector<float> left = Left(out);
    const std::vector<float> expected{0, 0.1f, 0.2f, 0.3f, 0, 0.1f, 0.2f, 0.3f, 0, 0.1f};
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_NEAR(left[i], expected[i], 1e-6f);
    }

    // Position 3.5 lies between the last frame, 0.3, and the first, 0, so the interpolated sample
    // is 0.15. Reading past the end without wrapping would not give this.
    AudioMixer::Voice half{&clip, 3.5, 1, true};
    std::vector<float> seam(2, 0.0f);
    AudioMixer::MixVoice(half, 1.0f, 1.0f, seam.data(), 1);
    EXPECT_NEAR(seam[0], 0.15f, 1e-6f) << "halfway from the last frame back to the first";
}

TEST(AudioMixerVoiceTest, AnEmptyClipEndsAtOnceEvenWhenLooping)
{
    const AudioClip clip;
    // With no frames there is nothing to wrap back to, so the loop flag must not keep the voice
    // alive.
    AudioMixer::Voice voice{&clip, 0, 1, true};
    std::vector<float> out(4, 0.0f);
    EXPECT_FALSE(AudioMixer::MixVoice(voice, 1.0f, 1.0f, out.data(), 2));
}

TEST(AudioMixerLimitTest, PassesQuietSamplesAndBendsLoudOnesBelowFullScale)
{
    std::vector<float> samples{0.5f, -0.9f, 0.95f, 1.4f, -3.0f, 50.0f};
    // The count is in single samples, not stereo frames. Sizes up to 0.9 pass unchanged here, 0.95
    // must land between 0.9 and 0.95, and even 50 may not exceed 1.
    AudioMixer::Limit(samples.data(), static_cast<int>(samples.size()));

    EXPECT_FLOAT_EQ(samples[0], 0.5f);
    EXPECT_FLOAT_EQ(samples[1], -0.9f);
    EXPECT_GT(samples[2], 0.9f);
    EXPECT_LT(samples[2], 0.95f);
    EXPECT_GT(samples[3], samples[2]) << "louder stays louder";
    EXPECT_LE(samples[3], 1.0f);
    EXPECT_GE(samples[4], -1.0f);
    EXPECT_LT(samples[4], -0.9f);
    EXPECT_LE(samples[5], 1.0f);
}

class AudioMixerTest : public testing::Test {
protected:
    AudioMixer mixer;
    // One second long, so a position in seconds is also the fraction of the clip played, and a
    // loop wraps at 1.0.
    AudioClip second = Constant(AudioMixer::kSampleRate, 0.1f, 0.1f);
};

TEST_F(AudioMixerTest, SumsOverlappingOneShotsAndTheMainVoiceThenLimits)
{
    const int source = mixer.AddSource();
    const AudioClip loud = Constant(16, 0.7f, 0.7f);
    mixer.SetVolume(source, 1.0f);
    mixer.Play(source, second, true);
    mixer.PlayOneShot(source, loud, 1.0f);
    mixer.PlayOneShot(source, loud, 0.5f);
    // The looping main voice and the two one-shots each count, even though they share one source
    // and two of them share a clip.
    EXPECT_EQ(mixer.SoundingVoices(), 3);

    std::vector<float> out(8);
    mixer.Mix(out.data(), 4);
    // Each part is below 0.9 and would pass the limiter unchanged by itself. Only the sum, 1.15,
    // gets bent, so this fails if Mix limits the voices before adding them.
    float expected = 0.1f + 0.7f + 0.35f;
    AudioMixer::Limit(&expected, 1);
    EXPECT_FLOAT_EQ(out[0], expected);
    EXPECT_LE(out[0], 1.0f);
}

TEST_F(AudioMixerTest, FinishedOneShotsLeaveTheMix)
{
    const int source = mixer.AddSource();
    const AudioClip blip = Constant(4, 0.5f, 0.5f);
    mixer.PlayOneShot(source, blip, 1.0f);
    std::vector<float> out(16);

    // Eight frames outlast the four-frame blip, so the voice ends and is dropped within this call.
    mixer.Mix(out.data(), 8);
    EXPECT_EQ(mixer.SoundingVoices(), 0);
    mixer.Mix(out.data(), 8);
    EXPECT_FLOAT_EQ(out[0], 0.0f) << "the buffer is overwritten, not accumulated";
}

TEST_F(AudioMixerTest, PlayStartsWhereSetTimePointedAndStopReturnsToZero)
{
    const int source = mixer.AddSource();
    // No clip has been given to the source yet; the time must be kept until Play. A quarter of a
    // second of Advance then takes it from 0.25 to 0.5.
    mixer.SetTime(source, 0.25);
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.25);
    mixer.Play(source, second, false);
    mixer.Advance(AudioMixer::kSampleRate / 4);
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.5);

    EXPECT_TRUE(mixer.Stop(source));
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.0);
    EXPECT_FALSE(mixer.Stop(source)) << "nothing was left to stop";
}

TEST_F(AudioMixerTest, PlayOnASoundingSourceRestartsWhereSetTimeJustPointed)
{
    const int source = mixer.AddSource();
    mixer.Play(source, second, true);
    mixer.Advance(AudioMixer::kSampleRate / 2);
    // SetTime moves the sounding voice at once and also sets where the next Play begins. That Play
    // uses the mark up, so the one after it starts from 0.
    mixer.SetTime(source, 0.25);
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.25);
    mixer.Play(source, second, true);
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.25);
    mixer.Play(source, second, true);
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.0) << "a Play without a new SetTime starts over";
}

TEST_F(AudioMixerTest, APausedSourceKeepsItsPositionAndIsSilent)
{
    const int source = mixer.AddSource();
    mixer.Play(source, second, true);
    mixer.Advance(4800);
    EXPECT_TRUE(mixer.SetPaused(source, true));
    EXPECT_FALSE(mixer.IsPlaying(source));
    // The first 4800 frames are 0.1 s at 48000 Hz; these, passed while paused, must add nothing.
    mixer.Advance(4800);
    // Filled with ones so that a mixer that left the buffer alone while paused would fail the
    // check for silence.
    std::vector<float> out(8, 1.0f);
    mixer.Mix(out.data(), 4);

    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.1);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // The result tells whether the state changed, so pausing a paused source gives false.
    EXPECT_FALSE(mixer.SetPaused(source, true));
    EXPECT_TRUE(mixer.SetPaused(source, false));
    EXPECT_TRUE(mixer.IsPlaying(source));
}

TEST_F(AudioMixerTest, PitchMovesThePlaybackPositionFaster)
{
    const int source = mixer.AddSource();
    mixer.SetPitch(source, 2.0f);
    mixer.Play(source, second, true);
    // At pitch 2, 12000 output frames cover 24000 clip frames, or 0.5 s. The second quarter
    // reaches 1.0 s, the clip's full length, which wraps to 0.
    mixer.Advance(AudioMixer::kSampleRate / 4);
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.5);
    mixer.Advance(AudioMixer::kSampleRate / 4);
    EXPECT_DOUBLE_EQ(mixer.Time(source), 0.0) << "a looping track wraps to its start";
}

TEST_F(AudioMixerTest, ARemovedSourceSlotIsReusedEmpty)
{
    const int first = mixer.AddSource();
    // Any value other than the default of 1 will do: it lets the check below prove that the reused
    // slot was reset.
    mixer.SetVolume(first, 0.3f);
    mixer.Play(first, second, true);
    mixer.RemoveSource(first);

    const int reused = mixer.AddSource();
    EXPECT_EQ(reused, first);
    EXPECT_FALSE(mixer.IsPlaying(reused));
    EXPECT_FLOAT_EQ(mixer.Volume(reused), 1.0f);
    EXPECT_NE(mixer.AddSource(), reused);
}

} // namespace
