/*
 * Checks how an effect record picks one of its clips: evenly over many draws, with the right range
 * asked of the random source, and with a warning when there are no clips. A RandomScope puts a
 * seeded or scripted source in place for the length of a test, which makes the picks repeatable.
 */
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scripted_random_source.h"
#include "engine/seeded_random_source.h"
#include "presentation/audio_effect_so.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

TEST(AudioEffectSOTest, PicksEachOfThreeClipsAboutAThirdOfTheTime)
{
    const std::array<engine::AudioClip, 3> clips{};
    AudioEffectSO effect;
    effect.audioClips = {&clips[0], &clips[1], &clips[2]};
    engine::SeededRandomSource seeded(2024);
    engine::RandomScope scope(seeded);

    std::map<const engine::AudioClip*, int> counts;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[effect.GetAudioClip()];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const engine::AudioClip& clip : clips) {
        // An even pick gives 3000 / 3 = 1000 draws a clip, so 900 to 1100 is accepted.
        EXPECT_NEAR(counts[&clip], kDraws / 3, 100);
    }
}

TEST(AudioEffectSOTest, DrawsTheIndexFromZeroToTheClipCountExclusive)
{
    const std::array<engine::AudioClip, 2> clips{};
    AudioEffectSO effect;
    effect.audioClips = {&clips[0], &clips[1]};
    engine::ScriptedRandomSource scripted;
    scripted.PushInt(1);
    engine::RandomScope scope(scripted);

    // The scripted draw of 1 is used directly as the index, which gives the second clip.
    EXPECT_EQ(effect.GetAudioClip(), &clips[1]);
    ASSERT_EQ(scripted.Requests().size(), 1u);
    EXPECT_FALSE(scripted.Requests()[0].isFloat);
    EXPECT_EQ(scripted.Requests()[0].min, 0);
    EXPECT_EQ(scripted.Requests()[0].maxExclusive, 2);
}

TEST(AudioEffectSOTest, AnEmptyRecordWarnsWithItsNameAndGivesNoClip)
{
    AudioEffectSO effect;
    effect.name = "PanelOpen";
    engine::ScriptedRandomSource scripted;
    engine::RandomScope scope(scripted);
    engine::LogCapture log;

    EXPECT_EQ(effect.GetAudioClip(), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, "Audio effect does not have audio clip: PanelOpen");
    // The empty list is caught before any draw, so no number is asked for from an empty range.
    EXPECT_TRUE(scripted.Requests().empty());
}

} // namespace
