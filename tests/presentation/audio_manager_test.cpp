/*
 * Drives the music and effect requests of AudioManager in a small scene, with a null device that
 * records what is played. The fixture builds the scene, a first frame registers the tracks, and
 * each test then makes requests, steps time by fixed frames and reads volumes, positions, log
 * lines and device records. AudioManager keeps its instance, current track, last music name and
 * next effect source as static state, so many checks look at what a request leaves there. Log
 * captures are opened just before the request under test, which keeps earlier lines out of the
 * counts.
 */
#include "data/data_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/null_audio_device.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/seeded_random_source.h"
#include "presentation/audio_manager.h"
#include "presentation/audio_music_so.h"
#include "presentation/audio_source_register.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A power of two, so times such as 0.125 s and 0.25 s are whole numbers of frames (8 and 16) and
// adding them up brings no rounding error.
constexpr float kFrame = 1.0f / 64;

// Makes silence of a given length: only the name and the duration matter here, because the
// device's records are compared by clip name and playback positions have to fit inside the clip.
AudioClip Clip(const std::string& name, int seconds)
{
    AudioClip clip;
    clip.name = name;
    clip.samples.assign(static_cast<std::size_t>(clip.sampleRate * clip.channels * seconds), 0.0f);
    return clip;
}

// A scene the way the game authors it: the manager with a pool of four effect sources and one
// child per music track, each with its source and register.
class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest()
    {
        // Set before any scene is loaded, so that the music and effects settings are read from and
        // written to this test's own empty store.
        DataManager::SetStore(&store);
        forward.name = "ButtonClickForward";
        forward.audioClips = {&click};
        forward.volume = 0.8f;
        back.name = "ButtonClickBack";
        back.audioClips = {&click};
        // The builder runs on every load of "Audio", so a second load makes a second manager and a
        // second set of tracks.
        engine.RegisterScene("Audio", [this](engine::Scene& scene) { Build(scene); });
        engine.RegisterScene("Other", [](engine::Scene&) {});
    }

    // The body runs before the members are destroyed, so DataManager lets go of the store while it
    // still exists.
    ~AudioManagerTest() override { DataManager::SetStore(nullptr); }

    void Build(engine::Scene& scene)
    {
        engine::GameObject* root = scene.CreateObject("AudioManager");
        // Each build overwrites this pointer. After a second load it names the duplicate, so a
        // test that needs the first manager must copy the pointer beforehand.
        manager = root->AddComponent<AudioManager>();
        manager->buttonClickForward = &forward;
        manager->buttonClickBack = &back;
        for (int i = 0; i < 4; ++i) {
            manager->effectsSources.push_back(root->AddComponent<AudioSource>());
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            engine::GameObject* child = root->AddChild(records[i].name);
            auto* source = child->AddComponent<AudioSource>();
            source->SetLoop(true);
            auto* reg = child->AddComponent<AudioSourceRegister>();
            reg->audioSource = source;
            // The register points at the record itself and does not hold a copy, so the records
            // array has to outlive the scene.
            reg->musicEvent = &records[i];
            // The last source built for a music wins here, while the manager keeps the first one
            // registered. The two differ after a second load, or when two records carry the same
            // music.
            musicSources[records[i].possibleMusic] = source;
        }
    }

    // Builds the scene and runs the first frame, on which the tracks register.
    void Start()
    {
        engine.LoadSceneNow("Audio");
        Frame();
    }

    void Frame() { engine.RunFrame(kFrame); }
    // Plays whole frames only and drops a remainder: 0.75 s gives 48 frames, while 0.3 s would
    // give 19.
    void RunFor(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Frame();
        }
    }

    // Throws if no record was built with that music, so a wrong key ends the test instead of
    // yielding a null source.
    AudioSource* Track(PossibleMusics music) { return musicSources.at(music); }

    // Picks the device records of one sort, such as "effect" or "music-play", in the order they
    // were made. The pointers lead into the device's own list, so read them before anything else
    // is played or cleared.
    std::vector<const engine::AudioPlayRecord*> Records(const std::string& what) const
    {
        std::vector<const engine::AudioPlayRecord*> found;
        for (const engine::AudioPlayRecord& record : device.Records()) {
            if (record.what == what) {
                found.push_back(&record);
            }
        }
        return found;
    }

    // The order of the members matters: they are destroyed in reverse, so the engine and its scene
    // objects go first, while the clips, records, device and store they refer to still exist. The
    // audio scope follows the device it installs and comes before the engine.
    engine::MemoryPreferenceStore store;
    engine::NullAudioDevice device;
    engine::AudioScope audioScope{device};
    AudioClip menuClip = Clip("menu", 60);
    AudioClip activityClip = Clip("activity", 60);
    AudioClip fanfareClip = Clip("fanfare", 60);
    AudioClip click = Clip("click", 1);
    // Not const, because a test may change an entry before Start to leave a music without a track.
    std::array<AudioMusicSO, 3> records{
        AudioMusicSO{"MenuMusic", &menuClip, PossibleMusics::MENU},
        AudioMusicSO{"ActivityMusic", &activityClip, PossibleMusics::ACTIVITY},
        AudioMusicSO{"FanfareMusic", &fanfareClip, PossibleMusics::FANFARE_ACTIVITY}};
    AudioEffectSO forward;
    AudioEffectSO back;
    std::map<PossibleMusics, AudioSource*> musicSources;
    AudioManager* manager = nullptr;
    engine::Engine engine;
};

TEST_F(AudioManagerTest, TheFirstManagerSurvivesLoadsAndALaterDuplicateRemovesItself)
{
    Start();
    // Copied now, because the next load points the member at the duplicate.
    AudioManager* first = manager;
    engine.LoadSceneNow("Audio");
    Frame();

    EXPECT_EQ(AudioManager::Instance(), first);
    ASSERT_NE(engine.PersistentScene().Find("AudioManager"), nullptr);
    EXPECT_EQ(engine.ActiveScene().Find("AudioManager"), nullptr) << "the duplicate went away";
    EXPECT_EQ(AudioManager::Instance()->Owner().GetScene().Name(), engine.PersistentScene().Name());
}

TEST_F(AudioManagerTest, ADuplicatesTracksDoNotReplaceTheRegisteredOnes)
{
    Start();
    // Taken before the second load, after which Track would answer with the duplicate's source.
    AudioSource* menu = Track(PossibleMusics::MENU);
    engine::LogCapture capture;
    engine.LoadSceneNow("Audio");
    Frame();

    EXPECT_EQ(capture.Count("Audiomanager already has music for MENU"), 1);
    // Playing the music shows which source the manager kept: the current track must be the one
    // from the first load.
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    EXPECT_EQ(AudioManager::Current(), menu);
}

TEST_F(AudioManagerTest, TheSharedStateIsClearedWhenTheSurvivingManagerGoesAway)
{
    Start();
    // These two requests move every piece of shared state off its starting value: a current track,
    // ACTIVITY as last name, and 1 as next effect source. The checks for null, MENU and 0 below
    // would otherwise pass without any clearing.
    AudioManager::PlayMusic(PossibleMusics::ACTIVITY, 0);
    AudioManager::PlayEffect(&forward);
    engine.Destroy(&manager->Owner());
    Frame();

    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::Current(), nullptr);
    EXPECT_EQ(AudioManager::LastMusicName(), PossibleMusics::MENU);
    EXPECT_EQ(AudioManager::NextEffectSource(), 0);
    engine::LogCapture capture;
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    EXPECT_TRUE(capture.Contains("No hay instancia de AudioManager"));
}

TEST_F(AudioManagerTest, AFadeInStartsSilentAndReachesFullVolumeInAboutHalfASecond)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    AudioSource* menu = Track(PossibleMusics::MENU);
    EXPECT_EQ(AudioManager::Current(), menu);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_FLOAT_EQ(menu->Volume(), 0.0f);

    // The fade is linear and takes 32 frames, 1/32 of the volume each. Sixteen frames give 0.5,
    // and the tolerance of 0.01 is narrower than one step, so a fade one frame early or late
    // fails.
    RunFor(0.25);
    EXPECT_NEAR(menu->Volume(), 0.5f, 0.01f);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(menu->Volume(), manager->maxMusicVolume);
}

TEST_F(AudioManagerTest, TheSameMusicIsNeitherRestartedNorRepositioned)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    AudioSource* menu = Track(PossibleMusics::MENU);
    const float before = menu->Time();
    device.ClearRecords();
    engine::LogCapture capture;

    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    Frame();
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "AudioManager: Same music, not restarting: MENU");
    EXPECT_TRUE(device.Records().empty());
    // One frame further on and no more: a restart would have put the position back near zero, and
    // the empty device list shows that no new play was issued.
    EXPECT_NEAR(menu->Time(), before + kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(menu->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, AChangeOfTrackCrossFades)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    AudioManager::PlayMusic(PossibleMusics::ACTIVITY, 3.0f);
    AudioSource* menu = Track(PossibleMusics::MENU);
    AudioSource* activity = Track(PossibleMusics::ACTIVITY);
    EXPECT_EQ(AudioManager::Current(), activity);
    // Read before any frame runs, so the position is exactly the one passed with the request.
    EXPECT_NEAR(activity->Time(), 3.0f, 1e-4f);

    // Halfway through the half-second fade both tracks must sound at once; the further half second
    // below takes it past its end, where the old track is stopped and not merely silent.
    RunFor(0.25);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_TRUE(activity->IsPlaying());
    EXPECT_LT(menu->Volume(), 1.0f);
    EXPECT_GT(activity->Volume(), 0.0f);
    RunFor(0.5);
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_FLOAT_EQ(activity->Volume(), 1.0f);
    EXPECT_EQ(AudioManager::Current(), activity) << "a cross-fade keeps the new track current";
}

TEST_F(AudioManagerTest, WithMusicOffARequestIsRememberedAndTurningMusicOnStartsIt)
{
    Start();
    AudioManager::SetMusic(false);
    engine::LogCapture capture;
    AudioManager::PlayMusic(PossibleMusics::ACTIVITY, 7.0f);
    EXPECT_TRUE(capture.Contains("AudioManager: Music is off, not playing: ACTIVITY"));
    // The refused request still leaves its name behind, and that name is all SetMusic(true) has to
    // go on; the requested position of 7 s is dropped.
    EXPECT_EQ(AudioManager::LastMusicName(), PossibleMusics::ACTIVITY);
    EXPECT_EQ(AudioManager::Current(), nullptr);

    AudioManager::SetMusic(true);
    EXPECT_TRUE(DataManager::Music());
    AudioSource* activity = Track(PossibleMusics::ACTIVITY);
    EXPECT_EQ(AudioManager::Current(), activity);
    EXPECT_FLOAT_EQ(activity->Time(), 0.0f) << "from its start, not from the refused request";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(activity->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, TurningMusicOffStopsTheTrackAtOnce)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    // No frame runs between this call and the checks, so the track has to stop inside the call and
    // not through a fade.
    AudioManager::SetMusic(false);

    EXPECT_FALSE(DataManager::Music());
    EXPECT_FALSE(Track(PossibleMusics::MENU)->IsPlaying());
    EXPECT_EQ(AudioManager::Current(), nullptr);
}

TEST_F(AudioManagerTest, TurningMusicOffMidCrossFadeSilencesBothTracks)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    AudioManager::PlayMusic(PossibleMusics::ACTIVITY, 0);
    // Eight frames into the fade both tracks are playing, but Current names only ACTIVITY.
    // Stopping the current track alone would leave MENU sounding.
    RunFor(0.125);
    AudioManager::SetMusic(false);
    // Gives a fade that was not cancelled the time to act on either track before the check.
    RunFor(1.0);

    EXPECT_FALSE(Track(PossibleMusics::MENU)->IsPlaying());
    EXPECT_FALSE(Track(PossibleMusics::ACTIVITY)->IsPlaying());
}

TEST_F(AudioManagerTest, ARequestDuringTheFadeOutOfTheSameTrackIsRefusedAndTheFadeEnds)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    AudioManager::FadeOutCurrentMusic();
    RunFor(0.125);
    engine::LogCapture capture;
    // A track that is fading to silence stays current until the fade ends, so this request counts
    // as the same music. It neither rescues the track nor halts the fade, and Current becomes null
    // at the end.
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    EXPECT_TRUE(capture.Contains("AudioManager: Same music, not restarting: MENU"));

    RunFor(1.0);
    EXPECT_FALSE(Track(PossibleMusics::MENU)->IsPlaying());
    EXPECT_EQ(AudioManager::Current(), nullptr);
}

TEST_F(AudioManagerTest, ATrackAskedForAgainWhileFadingOutComesBackAndStays)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    AudioManager::PlayMusic(PossibleMusics::ACTIVITY, 0);
    RunFor(0.125);
    // Unlike a fade to silence, the cross-fade has already made ACTIVITY current, so MENU is
    // accepted as a change of track although it is still audible. It jumps to 4 s, and its earlier
    // fade-out must not stop it later.
    AudioManager::PlayMusic(PossibleMusics::MENU, 4.0f);
    AudioSource* menu = Track(PossibleMusics::MENU);
    EXPECT_NEAR(menu->Time(), 4.0f, 1e-4f);
    RunFor(1.0);

    EXPECT_EQ(AudioManager::Current(), menu);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_FLOAT_EQ(menu->Volume(), 1.0f);
    EXPECT_FALSE(Track(PossibleMusics::ACTIVITY)->IsPlaying());
}

TEST_F(AudioManagerTest, ATrackStartedDuringAFadeOutToSilenceStaysCurrent)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    AudioManager::FadeOutCurrentMusic();
    RunFor(0.125);
    // The fade to silence ends by clearing the current track. Once ACTIVITY has started, that
    // ending must no longer take effect, or Current would be null while music plays.
    AudioManager::PlayMusic(PossibleMusics::ACTIVITY, 0);
    RunFor(1.0);

    AudioSource* activity = Track(PossibleMusics::ACTIVITY);
    EXPECT_EQ(AudioManager::Current(), activity);
    EXPECT_FLOAT_EQ(activity->Volume(), 1.0f);
    EXPECT_FALSE(Track(PossibleMusics::MENU)->IsPlaying());
}

TEST_F(AudioManagerTest, FadeOutCurrentMusicAlsoCancelsAPendingReturnFromAMix)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    AudioManager::MixMusic(PossibleMusics::FANFARE_ACTIVITY);
    engine::LogCapture capture;
    // EndMix takes the wait, the position to return to and the music to return to: here half a
    // second, then MENU at 1 s, which is about where it was left.
    manager->StartRoutine(manager->EndMix(0.5f, 1.0f, PossibleMusics::MENU));
    AudioManager::FadeOutCurrentMusic();
    // Well past the half-second wait, so a return that was still pending would have logged its
    // line and started MENU by now.
    RunFor(2.0);

    EXPECT_TRUE(capture.Contains("Waiting: 0.5"));
    EXPECT_FALSE(capture.Contains("Back from mix"));
    EXPECT_EQ(AudioManager::Current(), nullptr);
    for (const auto& [music, source] : musicSources) {
        EXPECT_FALSE(source->IsPlaying()) << PossibleMusicsName(music);
    }
}

// Here a manager exists but nothing is playing, which is logged as an error; without any manager
// the same call logs nothing.
TEST_F(AudioManagerTest, FadeOutWithoutACurrentTrackIsAnError)
{
    Start();
    engine::LogCapture capture;
    AudioManager::FadeOutCurrentMusic();
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    // The whole message is compared, so the space at its end counts.
    EXPECT_EQ(capture.Entries()[0].message, "There is not a current music set ");
}

TEST_F(AudioManagerTest, MixMusicStartsTheNewTrackWhereTheOldOneWas)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 12.3f);
    AudioSource* menu = Track(PossibleMusics::MENU);
    AudioSource* activity = Track(PossibleMusics::ACTIVITY);
    ASSERT_NEAR(menu->Time(), 12.3f, 1e-4f);

    // No frame separates the two position checks, so the new track must take over 12.3 s exactly,
    // and the mix then cross-fades from there.
    AudioManager::MixMusic(PossibleMusics::ACTIVITY);
    EXPECT_NEAR(activity->Time(), 12.3f, 1e-4f);
    EXPECT_EQ(AudioManager::Current(), activity);
    RunFor(0.25);
    EXPECT_GT(activity->Volume(), 0.0f);
    EXPECT_LT(menu->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, EndMixWaitsThenReturnsToThePreviousTrack)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    RunFor(1.0);
    // Noted before the mix, because this is the place where MENU has to resume.
    const float menuTime = Track(PossibleMusics::MENU)->Time();
    AudioManager::MixMusic(PossibleMusics::FANFARE_ACTIVITY);
    engine::LogCapture capture;
    manager->StartRoutine(manager->EndMix(1.0f, menuTime, PossibleMusics::MENU));
    // Seen without running a frame: StartRoutine carries out the routine at once up to its first
    // wait.
    EXPECT_TRUE(capture.Contains("Waiting: 1"));
    RunFor(0.5);
    EXPECT_FALSE(capture.Contains("Back from mix"));
    // Makes 1.25 s in all, a quarter second beyond the wait. The fade back may still be running
    // then, so only the current track is checked and not the volumes.
    RunFor(0.75);

    EXPECT_TRUE(capture.Contains("Back from mix"));
    EXPECT_EQ(AudioManager::Current(), Track(PossibleMusics::MENU));
}

// One reason for refusing a request, with the log line expected from PlayMusic and the differently
// worded one from MixMusic.
struct RefusalCase {
    const char* name;
    bool musicOn;
    bool registered;
    const char* playLine;
    const char* mixLine;
};

// Found by GoogleTest through the argument's type, so a failing case is shown in words and not as
// raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << "music " << (c.musicOn ? "on" : "off") << ", track "
         << (c.registered ? "registered" : "not registered");
}

class AudioManagerRefusalTest : public AudioManagerTest,
                                public testing::WithParamInterface<RefusalCase> {};

TEST_P(AudioManagerRefusalTest, ARefusedRequestLogsItsLineAndChangesNothingButTheLastName)
{
    const RefusalCase& c = GetParam();
    if (!c.registered) {
        // Relabels the ActivityMusic record, which leaves ACTIVITY with no track. It has to happen
        // before Start, since the tracks register on its first frame.
        records[1].possibleMusic = PossibleMusics::MENU;
    }
    Start();
    AudioManager::SetMusic(c.musicOn);
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    // Null when music is off, because the MENU request was refused too, and the MENU track when it
    // is on. Comparing with this value lets one test serve both cases.
    AudioSource* const currentBefore = AudioManager::Current();
    device.ClearRecords();
    engine::LogCapture capture;

    AudioManager::PlayMusic(PossibleMusics::ACTIVITY, 5.0f);
    AudioManager::MixMusic(PossibleMusics::ACTIVITY);
    Frame();

    EXPECT_TRUE(capture.Contains(c.playLine)) << c.playLine;
    EXPECT_TRUE(capture.Contains(c.mixLine)) << c.mixLine;
    // The name is remembered even for a music that has no track, so it can differ from what is
    // playing.
    EXPECT_EQ(AudioManager::LastMusicName(), PossibleMusics::ACTIVITY);
    EXPECT_EQ(AudioManager::Current(), currentBefore);
    EXPECT_TRUE(Records("music-play").empty());
}

// Each row fails for one reason only: the first has the track but music off, the second has music
// on but no track. The names become part of the test names, so they must be unique and use plain
// letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioManagerRefusalTest,
    testing::Values(RefusalCase{"MusicOff", false, true,
                                "AudioManager: Music is off, not playing: ACTIVITY",
                                "Music is off, not playing mix: ACTIVITY"},
                    RefusalCase{"Unknown", true, false, "AudioManager: Music unknown: ACTIVITY",
                                "Music unknown for mix: ACTIVITY"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(AudioManagerTest, MixingIntoTheCurrentTrackIsRefused)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    engine::LogCapture capture;
    // No frame has run yet, so MENU counts as current from the moment it was requested, even at
    // zero volume.
    AudioManager::MixMusic(PossibleMusics::MENU);
    EXPECT_TRUE(capture.Contains("Same music, not mixing: MENU"));
}

TEST_F(AudioManagerTest, WithoutAManagerEveryRequestWarnsOrDoesNothing)
{
    engine::LogCapture capture;
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    AudioManager::MixMusic(PossibleMusics::MENU);
    AudioManager::FadeOutCurrentMusic();
    AudioManager::StopAll();
    AudioManager::PlayButtonForwardEffect();
    AudioManager::PlayButtonBackEffect();

    // The two warnings come from PlayMusic and MixMusic; the other four calls return without a
    // word, as the total below confirms.
    EXPECT_EQ(capture.Count("No hay instancia de AudioManager"), 2);
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(AudioManager::LastMusicName(), PossibleMusics::MENU);
}

TEST_F(AudioManagerTest, PausaPausesAndResumesTheCurrentTrackOnlyWhileMusicIsOn)
{
    Start();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    AudioSource* menu = Track(PossibleMusics::MENU);
    manager->SetPausa(true);
    EXPECT_TRUE(manager->Pausa());
    EXPECT_FALSE(menu->IsPlaying());
    manager->SetPausa(false);
    EXPECT_TRUE(menu->IsPlaying());

    AudioManager::SetMusic(false);
    // With music off the request to pause is ignored altogether, so the flag stays false as well.
    manager->SetPausa(true);
    EXPECT_FALSE(manager->Pausa());
}

TEST_F(AudioManagerTest, EffectsRotateOverThePoolAtTheRecordsVolumeAndPitch)
{
    Start();
    // Changed after the scene was built, so the pitch has to be read from the record at each play.
    forward.pitch = 1.5f;
    for (int i = 0; i < 5; ++i) {
        AudioManager::PlayButtonForwardEffect();
    }

    const auto effects = Records("effect");
    ASSERT_EQ(effects.size(), 5u);
    // Five plays over four sources: the fifth wraps round to source 0, which leaves 1 as the next.
    const std::array<int, 5> expectedPool{0, 1, 2, 3, 0};
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i]->source, manager->effectsSources[expectedPool[i]]->DeviceIndex());
        EXPECT_EQ(effects[i]->clip, "click");
        EXPECT_FLOAT_EQ(effects[i]->volume, 0.8f);
        EXPECT_FLOAT_EQ(effects[i]->pitch, 1.5f);
    }
    EXPECT_EQ(AudioManager::NextEffectSource(), 1);
}

TEST_F(AudioManagerTest, ThePoolSourcesStartAtTheEffectsVolume)
{
    engine.RegisterScene("Quiet", [this](engine::Scene& scene) {
        Build(scene);
        // Set by the builder after Build, so the manager must read it only once the whole scene
        // has been built. No frame is run here, which means the pool is ready as soon as the load
        // returns.
        manager->maxEffectsVolume = 0.5f;
    });
    engine.LoadSceneNow("Quiet");
    AudioManager::PlayButtonBackEffect();
    ASSERT_EQ(Records("effect").size(), 1u);
    EXPECT_FLOAT_EQ(Records("effect")[0]->volume, 0.5f);
    // The single effect used source 0, so the last source can have this volume only if the whole
    // pool was set up in advance.
    EXPECT_FLOAT_EQ(manager->effectsSources[3]->Volume(), 0.5f);
}

TEST_F(AudioManagerTest, EachOfThreeClipsPlaysAboutAThirdOfTheTime)
{
    Start();
    const std::array<AudioClip, 3> clips{Clip("a", 1), Clip("b", 1), Clip("c", 1)};
    AudioEffectSO effect;
    effect.name = "Three";
    effect.audioClips = {&clips[0], &clips[1], &clips[2]};
    // A fixed seed makes the counts the same on each run. The source is declared before the scope
    // that installs it, so it outlives that scope.
    engine::SeededRandomSource seeded(7);
    engine::RandomScope scope(seeded);

    constexpr int kPlays = 3000;
    for (int i = 0; i < kPlays; ++i) {
        AudioManager::PlayEffect(&effect);
    }
    std::map<std::string, int> counts;
    for (const auto* record : Records("effect")) {
        ++counts[record->clip];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const char* name : {"a", "b", "c"}) {
        // An even choice gives 1000 plays per clip with a standard deviation of about 26, so 100
        // leaves nearly four deviations while still catching a lopsided choice.
        EXPECT_NEAR(counts[name], kPlays / 3, 100) << name;
    }
}

TEST_F(AudioManagerTest, AnEffectFailureLogsItsLinesAndPlaysNothing)
{
    Start();
    AudioEffectSO empty;
    empty.name = "Empty";
    engine::LogCapture capture;
    AudioManager::PlayEffect(&empty);
    AudioManager::PlayEffect(nullptr);

    // The empty record accounts for two lines, the missing clip and then the null clip that
    // results; the null record adds the third.
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0].message, "Audio effect does not have audio clip: Empty");
    EXPECT_EQ(capture.Entries()[1].message, "AudioManager: audio clip is null");
    EXPECT_EQ(capture.Entries()[2].message, "AudioManager: effectSO is null");
    for (const engine::LogEntry& entry : capture.Entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Warning);
    }
    EXPECT_TRUE(Records("effect").empty());
    // A failed effect does not use up its turn, so the next good one still gets source 0.
    EXPECT_EQ(AudioManager::NextEffectSource(), 0);
}

TEST_F(AudioManagerTest, AnEmptyPoolIsReported)
{
    engine.RegisterScene("NoPool", [this](engine::Scene& scene) {
        Build(scene);
        // Emptied inside the builder, so the manager never starts up with a pool; the request must
        // log the lack and return before it picks a source.
        manager->effectsSources.clear();
    });
    engine.LoadSceneNow("NoPool");
    engine::LogCapture capture;
    AudioManager::PlayButtonForwardEffect();
    EXPECT_TRUE(capture.Contains("No hay AudioSources definidas para efectos"));
    EXPECT_TRUE(Records("effect").empty());
}

TEST_F(AudioManagerTest, WithEffectsOffAnEffectIsSilentAndLogsNothing)
{
    Start();
    AudioManager::SetSoundEffects(false);
    EXPECT_FALSE(DataManager::SoundEffects());
    engine::LogCapture capture;
    AudioEffectSO empty;
    AudioManager::PlayButtonForwardEffect();
    // With effects on, this clipless record would log two warnings. The empty log shows that the
    // setting is checked before the record is looked at.
    AudioManager::PlayEffect(&empty);

    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(Records("effect").empty());
    EXPECT_EQ(AudioManager::NextEffectSource(), 0);
}

} // namespace
