/*
 * Drives an audio device that makes no sound and checks what it records, how its voices keep time
 * and what it writes to its log. Voices advance with the global game clock, so tests move that
 * clock by beginning frames and never wait in real time. The fixture starts the clock at zero and
 * resets it afterwards, since other tests share it.
 */
#include "temporary_directory.h"

#include "engine/null_audio_device.h"
#include "engine/time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::NullAudioDevice;

AudioClip OneSecond(const std::string& name)
{
    AudioClip clip;
    clip.name = name;
    // One second needs sampleRate samples for each channel; the time checks below rely on this
    // length.
    clip.samples.assign(static_cast<std::size_t>(clip.sampleRate * clip.channels), 0.0f);
    return clip;
}

class NullAudioDeviceTest : public testing::Test {
protected:
    NullAudioDeviceTest() { StartClock(); }
    ~NullAudioDeviceTest() override { engine::Time::Reset(); }

    // The first frame stands at 0; later frames add their duration.
    static void StartClock()
    {
        engine::Time::Reset();
        engine::Time::BeginFrame(0);
    }

    // Frames of exactly representable length keep the clock arithmetic exact.
    static void RunFor(double seconds)
    {
        // 0.5 seconds makes 32 frames and 0.75 makes 48. A part smaller than 1/64 is cut off, so
        // durations should be multiples of it.
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
            engine::Time::BeginFrame(1.0f / 64);
        }
    }

    NullAudioDevice device;
    AudioClip music = OneSecond("menu_theme");
    AudioClip click = OneSecond("click_forward");
};

// Seven calls give five records, because the second pause and the second stop find nothing to
// change. Setting volume or pitch is not recorded by itself.
TEST_F(NullAudioDeviceTest, RecordsEveryPlayStopAndPauseWithTimeClipSourceVolumeAndPitch)
{
    const int musicSource = device.AddSource();
    const int effectSource = device.AddSource();
    device.SetVolume(effectSource, 0.5f);
    device.SetPitch(effectSource, 1.25f);

    engine::Time::BeginFrame(0.25f);
    device.Play(musicSource, music, true);
    device.PlayOneShot(effectSource, click, 0.8f);
    device.Pause(musicSource);
    device.Pause(musicSource);
    device.UnPause(musicSource);
    device.Stop(musicSource);
    device.Stop(musicSource);

    const auto& records = device.Records();
    // Stops the test on a wrong count, since the lines below index up to 4.
    ASSERT_EQ(records.size(), 5u) << "repeated pauses and stops change nothing and are not noted";
    EXPECT_EQ(records[0].what, "music-play");
    EXPECT_EQ(records[0].clip, "menu_theme");
    EXPECT_EQ(records[0].source, musicSource);
    EXPECT_DOUBLE_EQ(records[0].gameTime, 0.25);
    EXPECT_EQ(records[1].what, "effect");
    EXPECT_EQ(records[1].clip, "click_forward");
    EXPECT_EQ(records[1].source, effectSource);
    // The volume of the source times that of the shot: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(records[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(records[1].pitch, 1.25f);
    EXPECT_EQ(records[2].what, "pause");
    EXPECT_EQ(records[3].what, "unpause");
    EXPECT_EQ(records[4].what, "music-stop");

    device.ClearRecords();
    EXPECT_TRUE(device.Records().empty());
}

TEST_F(NullAudioDeviceTest, KeepsOnlyTheLatestRecordsSoALongRunHoldsNoMoreThanAShortOne)
{
    const int source = device.AddSource();
    const std::size_t played = 3 * NullAudioDevice::kRecordsKept + 5;
    for (std::size_t i = 0; i < played; ++i) {
        // The pitch serves as a serial number, so the records left at the end show which plays
        // they belong to. If 4 were kept, 17 plays would leave pitches 14 to 17.
        device.SetPitch(source, static_cast<float>(i + 1));
        device.PlayOneShot(source, click, 1.0f);
    }
    ASSERT_EQ(device.Records().size(), NullAudioDevice::kRecordsKept);
    EXPECT_FLOAT_EQ(device.Records().back().pitch, static_cast<float>(played));
    EXPECT_FLOAT_EQ(device.Records().front().pitch,
                    static_cast<float>(played - NullAudioDevice::kRecordsKept + 1))
        << "the oldest records give way, in order";
}

TEST_F(NullAudioDeviceTest, VoicesAdvanceWithTheGameClock)
{
    const int source = device.AddSource();
    device.Play(source, music, false);
    RunFor(0.5);
    EXPECT_NEAR(device.Time(source), 0.5, 1e-9);
    EXPECT_TRUE(device.IsPlaying(source));

    // 0.5 + 0.75 runs past the one second of the clip, so the voice stops and its time falls back
    // to 0 instead of staying at the end.
    RunFor(0.75);
    EXPECT_FALSE(device.IsPlaying(source)) << "a one-time clip ends at its length";
    EXPECT_DOUBLE_EQ(device.Time(source), 0.0);
}

// Both voices end at 0.25 for different reasons: the looping one ran 1.25 seconds and wrapped
// round, the paused one stood still for the last second.
TEST_F(NullAudioDeviceTest, LoopingAndPausedVoicesKeepTimeLikeRealOnes)
{
    const int looping = device.AddSource();
    const int paused = device.AddSource();
    device.Play(looping, music, true);
    device.Play(paused, music, true);
    RunFor(0.25);
    device.Pause(paused);
    RunFor(1.0);

    EXPECT_TRUE(device.IsPlaying(looping));
    EXPECT_NEAR(device.Time(looping), 0.25, 1e-9);
    EXPECT_NEAR(device.Time(paused), 0.25, 1e-9);
}

TEST_F(NullAudioDeviceTest, AClockResetByANewEngineDoesNotFreezeTheVoices)
{
    const int source = device.AddSource();
    RunFor(2.0);
    device.Play(source, music, true);
    // The clock now reads less than when the voice started. Measured from that start the time
    // would be 0.5 - 2.0 = -1.5, so the device has to cope with a clock that jumps back.
    StartClock();
    RunFor(0.5);
    EXPECT_NEAR(device.Time(source), 0.5, 1e-9);
}

TEST_F(NullAudioDeviceTest, TheAudioLogGetsOneLinePerPlayOrMusicChange)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("audio.log");
    ASSERT_TRUE(device.OpenLog(path));
    const int source = device.AddSource();
    device.SetVolume(source, 0.5f);
    engine::Time::BeginFrame(0.5f);
    device.PlayOneShot(source, click, 1.0f);
    device.Stop(source);

    // The device still has the log open here, so each line must reach the file as it is written
    // and not only on closing.
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // The stop line names no clip, shown as "-", and gives volume 0 although the source is set to
    // 0.5.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0.500 effect click_forward source=0 volume=0.500 pitch=1.000",
                         "0.500 music-stop - source=0 volume=0.000 pitch=1.000"}));
}

} // namespace
