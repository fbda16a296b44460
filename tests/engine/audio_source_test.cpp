/*
 * Runs an AudioSource component inside an engine, with a NullAudioDevice whose records show what
 * it was asked to play. The tests set clip, time, volume and pitch, let frames pass through
 * RunFrame, then look at the source's own answers or at the records. Playback moves with the
 * frames run, so nothing waits on a real clock. The last test does without the fixture and checks
 * which device engine::Audio hands out once an installed one is gone.
 */
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/null_audio_device.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// The samples are all silence, since only the clip's length matters here. The count multiplies in
// the channels because samples are interleaved.
AudioClip Seconds(const char* name, int seconds)
{
    AudioClip clip;
    clip.name = name;
    clip.samples.assign(static_cast<std::size_t>(clip.sampleRate * clip.channels * seconds), 0.0f);
    return clip;
}

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest()
    {
        object = engine.ActiveScene().CreateObject("speaker");
        source = object->AddComponent<AudioSource>();
    }

    // A step of 1/64 s is exact in binary, so many frames add up without rounding error. Half a
    // second is 32 frames; a part of a frame is cut off.
    void RunFor(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
            engine.RunFrame(1.0f / 64);
        }
    }

    // The order of these three matters: the scope installs the device before the engine is built,
    // and since members are destroyed in reverse, the engine goes before the scope and the scope
    // before the device.
    engine::NullAudioDevice device;
    engine::AudioScope scope{device};
    engine::Engine engine;
    engine::GameObject* object = nullptr;
    AudioSource* source = nullptr;
    AudioClip track = Seconds("track", 10);
    AudioClip blip = Seconds("blip", 1);
};

TEST_F(AudioSourceTest, PlaysFromTheChosenTimeAndReportsItsPosition)
{
    source->SetClip(&track);
    source->SetTime(2.5f);
    EXPECT_FLOAT_EQ(source->Time(), 2.5f);
    // A frame passes while nothing sounds, and the chosen time has to survive it: one second of
    // play then ends at 3.5.
    engine.RunFrame(1.0f / 64);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(1.0);
    EXPECT_NEAR(source->Time(), 3.5f, 1e-4f);

    source->SetTime(8.0f);
    EXPECT_NEAR(source->Time(), 8.0f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause)
{
    source->SetClip(&track);
    engine.RunFrame(1.0f / 64);
    source->Play();
    RunFor(0.5);
    source->Pause();
    RunFor(1.0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClampedAndReachTheDevice)
{
    source->SetVolume(1.5f);
    source->SetPitch(0.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), AudioSource::kMinPitch);

    source->SetVolume(0.25f);
    source->SetPitch(2.0f);
    source->PlayOneShot(&blip, 0.5f);
    ASSERT_EQ(device.Records().size(), 1u);
    EXPECT_EQ(device.Records()[0].what, "effect");
    EXPECT_EQ(device.Records()[0].source, source->DeviceIndex());
    // The record carries the product of the source's volume and the one-shot's own: 0.25 * 0.5 =
    // 0.125.
    EXPECT_FLOAT_EQ(device.Records()[0].volume, 0.125f);
    EXPECT_FLOAT_EQ(device.Records()[0].pitch, 2.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainClipAndEachOther)
{
    source->SetClip(&track);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(&blip, 1.0f);
    source->PlayOneShot(&blip, 1.0f);
    EXPECT_TRUE(source->IsPlaying());
    // One record for the main clip and one for each one-shot, so no start was dropped or merged.
    EXPECT_EQ(device.Records().size(), 3u);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipWarnsAndPlaysNothing)
{
    engine::LogCapture capture;
    source->Play();
    source->PlayOneShot(nullptr, 1.0f);
    EXPECT_TRUE(capture.Contains("AudioSource has no clip to play"));
    EXPECT_TRUE(capture.Contains("PlayOneShot was given no clip"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device.Records().empty());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne)
{
    source->SetClip(&track);
    source->Play();
    source->SetClip(&blip);
    EXPECT_FALSE(source->IsPlaying());
    // The new clip does not start by itself: the last thing the device recorded is the stop of the
    // old one.
    EXPECT_EQ(device.Records().back().what, "music-stop");
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesTheSource)
{
    source->SetClip(&track);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADestroyedSourceFreesItsDeviceSlot)
{
    // Read before Destroy, because the source must not be used once its object is gone.
    const int index = source->DeviceIndex();
    engine.Destroy(object);
    engine.RunFrame(1.0f / 64);
    auto* next = engine.ActiveScene().CreateObject("next")->AddComponent<AudioSource>();
    EXPECT_EQ(next->DeviceIndex(), index);
}

TEST_F(AudioSourceTest, ASourceMovesToANewlyInstalledDeviceAndKeepsItsSettings)
{
    source->SetVolume(0.5f);
    source->SetClip(&track);
    {
        engine::NullAudioDevice replacement;
        engine::AudioScope inner(replacement);
        // The source was set up on the fixture's device, so Play has to move it to the replacement
        // and bring its clip and volume along.
        source->Play();
        ASSERT_EQ(replacement.Records().size(), 1u);
        EXPECT_FLOAT_EQ(replacement.Records()[0].volume, 0.5f);
    }
    EXPECT_FALSE(source->IsPlaying()) << "back on the first device, which never played it";
    EXPECT_TRUE(device.Records().empty());
}

TEST(AudioTest, ADestroyedDeviceIsForgottenInFavourOfTheBuiltInOne)
{
    engine::AudioDevice* builtIn = &engine::Audio::Device();
    {
        auto device = std::make_unique<engine::NullAudioDevice>();
        // Nothing resets the device before the pointer goes out of scope, so the destruction
        // itself must bring the built-in one back.
        engine::Audio::SetDevice(device.get());
        EXPECT_EQ(&engine::Audio::Device(), device.get());
    }
    EXPECT_EQ(&engine::Audio::Device(), builtIn);
}

} // namespace
