/*
 * Opens SDL audio with drivers chosen through SDL_AUDIODRIVER and checks that the callback moves
 * playback, that suspending holds it, and that a failed open yields the null device with one
 * warning. Playback advances on the audio thread, so the tests poll Time() up to a deadline
 * instead of expecting a position at a given moment.
 */
#include "scoped_environment.h"

#include "engine/audio_mixer.h"
#include "engine/log.h"
#include "engine/null_audio_device.h"
#include "engine/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using engine::SdlAudioDevice;

TEST(SdlAudioDeviceTest, OpensTheDummyDriverAndItsCallbackMovesTheVoices)
{
    ScopedEnvironment environment;
    // Has to come before the device is opened, since SDL reads the variable when it starts its
    // audio.
    environment.Set("SDL_AUDIODRIVER", "dummy");
    engine::LogCapture capture;
    std::unique_ptr<engine::AudioDevice> device = SdlAudioDevice::OpenOrFallback();
    ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr) << "no fallback expected";
    EXPECT_TRUE(capture.Entries().empty());

    engine::AudioClip clip;
    clip.name = "tone";
    // Ten seconds of interleaved samples at a constant level, longer than the wait of at most five
    // seconds below.
    clip.samples.assign(static_cast<std::size_t>(clip.sampleRate * clip.channels * 10), 0.25f);
    const int source = device->AddSource();
    device->Play(source, clip, true);

    // Waiting for the audio thread, not timing it: the position moves once the callback runs.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->Time(source) == 0.0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(device->Time(source), 0.0);
    EXPECT_TRUE(device->IsPlaying(source));
}

// While the game is away the music holds its place, and goes on from there when it is back.
TEST(SdlAudioDeviceTest, ASuspendedDeviceHoldsTheMusicWhereItWas)
{
    ScopedEnvironment environment;
    environment.Set("SDL_AUDIODRIVER", "dummy");
    SdlAudioDevice device;
    ASSERT_TRUE(device.IsOpen()) << device.OpenError();
    engine::AudioClip clip;
    clip.name = "music";
    clip.samples.assign(static_cast<std::size_t>(clip.sampleRate * clip.channels * 10), 0.25f);
    const int source = device.AddSource();
    device.Play(source, clip, true);
    // Returns the position even when the deadline passes, so a stuck device fails the caller's
    // expectation instead of hanging the test.
    const auto waitUntilPast = [&](double time) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (device.Time(source) <= time && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return device.Time(source);
    };
    waitUntilPast(0);

    device.SetSuspended(true);
    // Read after suspending: before it, a callback could still move the position between the read
    // and the pause, and the exact comparison below would fail.
    const double held = device.Time(source);
    // Longer than several of the dummy driver's buffers.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(device.Time(source), held);
    EXPECT_TRUE(device.IsPlaying(source));

    device.SetSuspended(false);
    // Playback must go on beyond the held position; a restart from zero would not pass it at once.
    EXPECT_GT(waitUntilPast(held), held);
}

TEST(SdlAudioDeviceTest, FallsBackToTheNullDeviceWithOneLineWhenNothingOpens)
{
    ScopedEnvironment environment;
    environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    engine::LogCapture capture;
    std::unique_ptr<engine::AudioDevice> device = SdlAudioDevice::OpenOrFallback();

    EXPECT_NE(dynamic_cast<engine::NullAudioDevice*>(device.get()), nullptr);
    // Exactly one entry, so a failed open must not log each attempt separately.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(capture.ContainsPrefix("No audio device could be opened ("));
}

} // namespace
