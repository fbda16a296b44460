#include "engine/audio_mixer.h"
#include "engine/log.h"
#include "engine/vorbis_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::VorbisStream;

const std::string kMusic = std::string(FS_SOURCE_ASSETS) + "/Sounds/menu_music.ogg";

// The whole file decoded front to back by libvorbisfile alone: what streaming must reproduce.
AudioClip DecodedWhole(const std::string& path)
{
    AudioClip clip;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << "cannot open " << path;
        return clip;
    }
    clip.sampleRate = static_cast<int>(ov_info(&file, -1)->rate);
    clip.channels = ov_info(&file, -1)->channels;
    float** planes = nullptr;
    int section = 0;
    for (long got; (got = ov_read_float(&file, &planes, 4096, &section)) != 0;) {
        for (long f = 0; f < got; ++f) {
            for (int c = 0; c < clip.channels; ++c) {
                clip.samples.push_back(planes[c][f]);
            }
        }
    }
    ov_clear(&file);
    return clip;
}

std::vector<float> MixSeconds(AudioMixer& mixer, double seconds)
{
    std::vector<float> out(static_cast<std::size_t>(seconds * AudioMixer::kSampleRate) *
                           AudioMixer::kChannels);
    // In callback-sized pieces, as the audio device asks.
    for (std::size_t at = 0; at < out.size(); at += 1024 * AudioMixer::kChannels) {
        const std::size_t frames =
            std::min<std::size_t>(1024, (out.size() - at) / AudioMixer::kChannels);
        mixer.Mix(out.data() + at, static_cast<int>(frames));
    }
    return out;
}

// The menu music streamed block by block sounds exactly as the whole file decoded at once: from
// the start, after a jump into the middle, across the loop's seam and at another pitch.
TEST(VorbisStreamTest, AStreamedClipMixesExactlyAsTheWholeFileDecoded)
{
    const std::unique_ptr<AudioClip> streamed = VorbisStream::Clip(kMusic);
    ASSERT_NE(streamed, nullptr);
    EXPECT_EQ(streamed->name, "menu_music");
    EXPECT_TRUE(streamed->samples.empty()) << "nothing is decoded until it plays";
    const AudioClip decoded = DecodedWhole(kMusic);
    const double length =
        static_cast<double>(decoded.samples.size()) / (decoded.sampleRate * decoded.channels);
    ASSERT_NEAR(length, 64.0, 0.01);

    AudioMixer fromStream;
    AudioMixer fromMemory;
    const int a = fromStream.AddSource();
    const int b = fromMemory.AddSource();
    fromStream.Play(a, *streamed, true);
    fromMemory.Play(b, decoded, true);
    EXPECT_EQ(MixSeconds(fromStream, 0.5), MixSeconds(fromMemory, 0.5));
    for (AudioMixer* mixer : {&fromStream, &fromMemory}) {
        mixer->SetTime(0, 31.7);
    }
    EXPECT_EQ(MixSeconds(fromStream, 0.3), MixSeconds(fromMemory, 0.3));
    for (AudioMixer* mixer : {&fromStream, &fromMemory}) {
        mixer->SetTime(0, length - 0.2);
        mixer->SetPitch(0, 1.5f);
    }
    EXPECT_EQ(MixSeconds(fromStream, 0.5), MixSeconds(fromMemory, 0.5));
    EXPECT_NEAR(fromStream.Time(a), fromMemory.Time(b), 1e-9);
    EXPECT_LT(fromStream.Time(a), 1.0) << "it looped";
}

// Headless, the voice only moves on with the game clock: the file's headers give its rate and
// length, and the music wraps at its end without a sample being decoded.
TEST(VorbisStreamTest, AdvancingAStreamedVoiceWrapsAtTheEndOfTheMusic)
{
    const std::unique_ptr<AudioClip> streamed = VorbisStream::Clip(kMusic);
    ASSERT_NE(streamed, nullptr);
    AudioMixer mixer;
    const int source = mixer.AddSource();
    mixer.Play(source, *streamed, true);
    mixer.Advance(65LL * AudioMixer::kSampleRate);
    EXPECT_NEAR(mixer.Time(source), 1.0, 1e-6);
    EXPECT_TRUE(mixer.IsPlaying(source));
}

TEST(VorbisStreamTest, AFileThatIsNoOggVorbisPlaysNothingAndSaysSo)
{
    engine::LogCapture capture;
    EXPECT_EQ(VorbisStream::Clip(std::string(FS_SOURCE_ASSETS) + "/Sounds/missing.ogg"), nullptr);
    const std::string wav = std::string(FS_SOURCE_ASSETS) + "/Sounds/click_forward.wav";
    const std::unique_ptr<AudioClip> notOgg = VorbisStream::Clip(wav);
    ASSERT_NE(notOgg, nullptr) << "only its playing reads the file";
    AudioMixer mixer;
    const int source = mixer.AddSource();
    mixer.Play(source, *notOgg, true);
    mixer.PlayOneShot(source, *notOgg, 1);
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_EQ(mixer.SoundingVoices(), 0);
    EXPECT_EQ(capture.Count("Cannot play the sound " + wav + ": it is not an Ogg Vorbis file"), 2);
    EXPECT_TRUE(capture.ContainsPrefix("Cannot load the sound "));
}

} // namespace
