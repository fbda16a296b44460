/*
 * Runs the curtains manager frame by frame through a cycle in which the strips close, the
 * requested action runs, a pause passes and the strips open again. A typical test calls Start to
 * build the manager, makes a request, then steps with RunUntilClosed and RunUntilOpen in that
 * order. The current manager and its active state are reached through static calls, so tests that
 * build managers in a loop destroy each one and run a frame before the next.
 */
#include "data/data_manager.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/null_audio_device.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/seeded_random_source.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kNear = 0.01f;

engine::AudioClip Clip(const std::string& name)
{
    engine::AudioClip clip;
    clip.name = name;
    clip.samples.assign(4800, 0.0f);
    return clip;
}

// The game's set-up in miniature: an audio manager with one effect source, and a persistent
// curtains object whose first child is a full-canvas layer holding the strips.
class CurtainsManagerTest : public testing::Test {
protected:
    CurtainsManagerTest()
    {
        // The store is in place before any scene or component exists, and the destructor takes it
        // away again while the store member is still alive.
        DataManager::SetStore(&store);
        closeSound.name = "CurtainClose";
        closeSound.audioClips = {&closeClip};
        openSound.name = "CurtainOpen";
        openSound.audioClips = {&openClip};
        engine.RegisterScene("Menu", [](engine::Scene&) {});
        engine.RegisterScene("Selector", [](engine::Scene&) {});
        engine.LoadSceneNow("Menu");
        engine::GameObject* audioObject = engine.PersistentScene().CreateObject("AudioManager");
        audioObject->SetActive(false);
        auto* audio = audioObject->AddComponent<AudioManager>();
        audio->effectsSources.push_back(audioObject->AddComponent<engine::AudioSource>());
        audioObject->SetActive(true);
    }

    ~CurtainsManagerTest() override { DataManager::SetStore(nullptr); }

    // Builds a curtains object in the active scene, as a scene that brings its own would.
    CurtainsManager* AddCurtains(int strips)
    {
        engine::GameObject* object = engine.ActiveScene().CreateObject("CurtainsManager");
        // Inactive until the strips, the layer and both sounds are set, so the manager wakes with
        // everything in place. The fixture's manager pointer is left alone, which lets a test add
        // a duplicate.
        object->SetActive(false);
        object->Transform().Stretch();
        auto* curtains = object->AddComponent<CurtainsManager>();
        engine::GameObject* layer = object->AddChild("curtainLayer");
        layer->Transform().Stretch();
        for (int i = 0; i < strips; ++i) {
            layer->AddChild("curtain" + std::to_string(i))->AddComponent<engine::Image>();
        }
        curtains->loadingCanvas = layer;
        curtains->curtainCloseSound = &closeSound;
        curtains->curtainOpenSound = &openSound;
        object->SetActive(true);
        return curtains;
    }

    // Makes the manager and runs its first frame.
    CurtainsManager& Start(int strips = 5)
    {
        manager = AddCurtains(strips);
        Frame();
        return *manager;
    }

    void Frame() { engine.RunFrame(kFrame); }
    // Steps until the given state function stops returning value, for at most 600 frames or ten
    // seconds, so a stuck manager fails the checks that follow instead of hanging the test.
    void FramesWhile(bool (CurtainsManager::*state)() const, bool value)
    {
        for (int guard = 0; guard < 600 && (manager->*state)() == value; ++guard) {
            Frame();
        }
    }
    void RunUntilClosed() { FramesWhile(&CurtainsManager::CurtainsAreClosed, false); }
    // Needs closed curtains to start from: before that CurtainsAreClosed is already false and no
    // frame would run.
    void RunUntilOpen() { FramesWhile(&CurtainsManager::CurtainsAreClosed, true); }

    // The first child of the manager's object is the layer, and its children are the strips in the
    // order AddCurtains made them; index must be below that strip count.
    engine::GameObject& Strip(int index)
    {
        return *manager->Owner().Children().front()->Children()[static_cast<std::size_t>(index)];
    }
    engine::Image& StripImage(int index) { return *Strip(index).GetComponent<engine::Image>(); }

    std::vector<std::string> EffectsPlayed() const
    {
        std::vector<std::string> clips;
        for (const engine::AudioPlayRecord& record : device.Records()) {
            if (record.what == "effect") {
                clips.push_back(record.clip);
            }
        }
        return clips;
    }

    // The order matters, because destruction runs backwards: the engine goes first, then the
    // sounds and clips its components point to, then each scope before the device or random source
    // it was given.
    engine::MemoryPreferenceStore store;
    engine::NullAudioDevice device;
    engine::AudioScope audioScope{device};
    engine::SeededRandomSource random{3};
    engine::RandomScope randomScope{random};
    engine::AudioClip closeClip = Clip("close");
    engine::AudioClip openClip = Clip("open");
    AudioEffectSO closeSound;
    AudioEffectSO openSound;
    engine::Engine engine;
    CurtainsManager* manager = nullptr;
};

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

TEST_F(CurtainsManagerTest, LeftRightStacksFiveFullWidthStripsFromTheTopEdgeDownward)
{
    CurtainsManager& curtains = Start();
    curtains.ActivateCurtainsAndDo(nullptr, TypeOfCourtains::LEFT_RIGHT, 0.5f);
    // The width is 1080 x 1.65 = 1782. The height is a fifth of 1920, 384, times 1.1 = 422.4, and
    // strips are set 0.9 of a height apart, 380.16, so neighbours overlap by 42.24.
    EXPECT_NEAR(curtains.CourtainWidth(), 1782, kNear);
    EXPECT_NEAR(curtains.CourtainHeight(), 422.4, kNear);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The first strip's top edge meets the canvas top: 960 - 422.4 / 2 = 748.8. Sideways a
        // strip starts just outside the canvas, at 540 + 1782 / 2 = 1431 from the middle.
        const float y = 748.8f - 380.16f * static_cast<float>(i);
        ExpectNear(curtains.CourtainsInitPos()[static_cast<std::size_t>(i)], {-1431, y});
        ExpectNear(curtains.CourtainsEndPos()[static_cast<std::size_t>(i)], {1431, y});
    }
    // Strip 0 waits off screen until launched; the others wait at their starts.
    ExpectNear(curtains.StripPosition(0), {-540 - 1080, -960 - 1920});
    ExpectNear(curtains.StripPosition(4), {-1431, -771.84f});

    RunUntilClosed();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(curtains.StripPosition(i), {0, 748.8f - 380.16f * static_cast<float>(i)});
        EXPECT_FLOAT_EQ(StripImage(i).color.a, 1);
    }
    // On the canvas (y down) the closed stack runs from the top edge to below the bottom one.
    const engine::Rect top = Strip(0).Transform().WorldRect();
    // Strip positions are measured upward from the middle, so 748.8 becomes 960 - 748.8 = 211.2 on
    // the canvas. Strip 4 is centred at 960 + 771.84 = 1731.84, and half a height more gives
    // 1943.04.
    ExpectNear(top.Center(), {540, 211.2f});
    EXPECT_NEAR(top.y, 0, kNear);
    const engine::Rect bottom = Strip(4).Transform().WorldRect();
    EXPECT_NEAR(bottom.y + bottom.height, 1920 + 23.04f, kNear);

    RunUntilOpen();
    ExpectNear(curtains.StripPosition(0), {1431, 748.8f});
    EXPECT_FLOAT_EQ(StripImage(0).color.a, 0);
}

TEST_F(CurtainsManagerTest, EachTypeEntersAtOneEdgeAndLeavesAtTheOpposite)
{
    struct Case {
        TypeOfCourtains type;
        engine::Vector2 start;
        engine::Vector2 end;
        engine::Vector2 step;
    };
    // Vertical strips are 3168 tall and start centred at 960 + 1584 = 2544. Their width is 1080 /
    // 5 x 1.1 = 237.6, which puts the first at -540 + 118.8 = -421.2 and the next 0.9 of a width,
    // 213.84, to its right.
    const float tall = 1920 * 1.65f;
    const Case cases[] = {
        {TypeOfCourtains::RIGHT_LEFT, {1431, 748.8f}, {-1431, 748.8f}, {0, -380.16f}},
        {TypeOfCourtains::TOP_DOWN,
         {-421.2f, 960 + tall / 2},
         {-421.2f, -960 - tall / 2},
         {213.84f, 0}},
        {TypeOfCourtains::DOWN_TOP,
         {-421.2f, -960 - tall / 2},
         {-421.2f, 960 + tall / 2},
         {213.84f, 0}},
    };
    CurtainsManager& curtains = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        curtains.ActivateCurtainsAndDo(nullptr, c.type, 0);
        for (std::size_t i = 0; i < 5; ++i) {
            const float k = static_cast<float>(i);
            ExpectNear(curtains.CourtainsInitPos()[i], c.start + c.step * k);
            ExpectNear(curtains.CourtainsEndPos()[i], c.end + c.step * k);
        }
        RunUntilClosed();
        ExpectNear(curtains.StripPosition(2), (c.start + c.end) * 0.5f + c.step * 2);
        // The cycle has to finish before the next case, as a request made earlier would be
        // refused.
        RunUntilOpen();
        EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());
    }
}

TEST_F(CurtainsManagerTest, VerticalTypesDrawOnlyTheFirstFiveStrips)
{
    CurtainsManager& curtains = Start(7);
    curtains.ActivateCurtainsAndDo(nullptr, TypeOfCourtains::TOP_DOWN, 0);
    EXPECT_EQ(curtains.NCourtainsShowed(), 5);
    RunUntilClosed();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(StripImage(i).Enabled(), i < 5) << i;
    }
    RunUntilOpen();
    // A horizontal type uses all seven again, so the two images switched off by the vertical type
    // must come back on.
    curtains.ActivateCurtainsAndDo(nullptr, TypeOfCourtains::LEFT_RIGHT, 0);
    EXPECT_EQ(curtains.NCourtainsShowed(), 7);
    EXPECT_TRUE(StripImage(6).Enabled());
}

// A second request shares the strips' counters with the motion under way: taken during the
// opening it used to leave the layer up, invisible and catching every touch, for good.
TEST_F(CurtainsManagerTest, ARequestBeforeTheCurtainsAreIdleIsRefusedAndItsActionNeverRuns)
{
    struct Case {
        const char* phase;
        int framesAfterTheFirst;
    };
    // At 60 frames a second the closing ends at frame 31, the pause at 62 and the opening at 93.
    for (const Case c : {Case{"closing", 1}, Case{"pause", 45}, Case{"opening", 70},
                         Case{"last strip leaving", 92}}) {
        SCOPED_TRACE(c.phase);
        CurtainsManager& curtains = Start();
        // The device is shared by all the cases, so sounds from the one before are dropped.
        device.ClearRecords();
        int first = 0;
        int second = 0;
        EXPECT_TRUE(curtains.ActivateCurtainsAndDo([&first] { ++first; },
                                                   TypeOfCourtains::LEFT_RIGHT, 0.5f));
        for (int i = 0; i < c.framesAfterTheFirst; ++i) {
            Frame();
        }
        // Makes sure that the chosen frame is still inside the cycle; at 92 the opening has one
        // frame left.
        ASSERT_TRUE(CurtainsManager::AreCurtainsCurrentlyActive());
        EXPECT_FALSE(CurtainsManager::AcceptsRequests());
        EXPECT_FALSE(
            curtains.ActivateCurtainsAndDo([&second] { ++second; }, TypeOfCourtains::TOP_DOWN, 0));
        // Four seconds are well beyond the 93 frames of one cycle, so a request kept for later
        // would have run by the end.
        for (int i = 0; i < 240; ++i) {
            Frame();
        }
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(curtains.typeOfCourtains, TypeOfCourtains::LEFT_RIGHT);
        EXPECT_EQ(EffectsPlayed(), (std::vector<std::string>{"close", "open"}));
        EXPECT_FALSE(curtains.loadingCanvas->ActiveSelf()) << "the layer went with its strips";
        EXPECT_TRUE(CurtainsManager::AcceptsRequests());
        // After this frame Instance is null, so the next Start makes the manager in use and not a
        // duplicate that removes itself.
        engine.Destroy(&curtains.Owner());
        Frame();
    }
}

TEST_F(CurtainsManagerTest, ThePauseBeforeOpeningRunsAfterTheAction)
{
    struct Case {
        float waitBeforeOpen;
        bool openingAfterActionFrame;
    };
    for (const Case c : {Case{0, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.waitBeforeOpen);
        CurtainsManager& curtains = Start();
        device.ClearRecords();
        bool ran = false;
        curtains.ActivateCurtainsAndDo([&ran] { ran = true; }, TypeOfCourtains::LEFT_RIGHT,
                                       c.waitBeforeOpen);
        while (!ran) {
            Frame();
        }
        // OpeningCurtains is expected to be false once the opening has begun and true during the
        // pause. With no pause the opening sound has played by the end of the action's frame,
        // giving two effects; with half a second there is just the closing one.
        EXPECT_EQ(!curtains.OpeningCurtains(), c.openingAfterActionFrame);
        EXPECT_EQ(EffectsPlayed().size(), c.openingAfterActionFrame ? 2u : 1u);
        RunUntilOpen();
        engine.Destroy(&curtains.Owner());
        Frame();
    }
}

TEST_F(CurtainsManagerTest, TheCurtainsStayActiveUntilTheOpeningMovementEnds)
{
    CurtainsManager& curtains = Start();
    EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());
    curtains.ActivateCurtainsAndDo(nullptr, TypeOfCourtains::LEFT_RIGHT, 0);
    EXPECT_TRUE(CurtainsManager::AreCurtainsCurrentlyActive());
    RunUntilClosed();
    EXPECT_TRUE(CurtainsManager::AreCurtainsCurrentlyActive());
    Frame();
    EXPECT_FALSE(curtains.OpeningCurtains());
    EXPECT_TRUE(CurtainsManager::AreCurtainsCurrentlyActive());
    RunUntilOpen();
    EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());
    EXPECT_FALSE(curtains.loadingCanvas->ActiveSelf());
}

TEST_F(CurtainsManagerTest, TheFirstManagerSurvivesLoadsAndADuplicateRemovesItself)
{
    CurtainsManager& curtains = Start();
    CurtainsManager* duplicate = AddCurtains(3);
    EXPECT_EQ(CurtainsManager::Instance(), &curtains);
    bool loaded = false;
    curtains.ActivateCurtainsAndDo(
        [this, &loaded] {
            engine.LoadScene("Selector");
            loaded = true;
        },
        TypeOfCourtains::RIGHT_LEFT, 0.5f);
    // No frame has run since AddCurtains, so the duplicate must have removed itself without
    // waiting for one, and its owner is read before a frame can free it.
    EXPECT_TRUE(duplicate->Owner().IsDestroyed());
    RunUntilClosed();
    RunUntilOpen();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(engine.ActiveScene().Name(), "Selector");
    EXPECT_EQ(CurtainsManager::Instance(), &curtains);

    engine.Destroy(&curtains.Owner());
    Frame();
    EXPECT_EQ(CurtainsManager::Instance(), nullptr);
    engine::LogCapture capture;
    // With no manager the query answers false and logs a line, which the capture opened just
    // before picks up.
    EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());
    EXPECT_TRUE(capture.Contains("CurtainManager: Instance is null"));
}

TEST_F(CurtainsManagerTest, WithoutAManagerASceneChangeRunsAtOnce)
{
    bool ran = false;
    EXPECT_TRUE(
        CurtainsManager::ChangeScene([&ran] { ran = true; }, TypeOfCourtains::LEFT_RIGHT, 0.5f));
    // No frame has run, so the action was called inside ChangeScene, without curtains or pause.
    EXPECT_TRUE(ran);
}

TEST_F(CurtainsManagerTest, AnUnknownSceneIsRefusedWithItsLogLineAndTheCurtainsStayDown)
{
    CurtainsManager& curtains = Start();
    engine::LogCapture capture;
    EXPECT_FALSE(CurtainsManager::LoadScene(engine, "Nowhere", TypeOfCourtains::LEFT_RIGHT, 0.5f));
    EXPECT_TRUE(
        capture.Contains("Scene 'Nowhere' couldn't be loaded because it is not registered"));
    // The name is checked before anything moves. The manager stays idle, which is why the same
    // call with a registered scene is accepted right after.
    EXPECT_FALSE(curtains.loadingCanvas->ActiveSelf());
    EXPECT_TRUE(CurtainsManager::LoadScene(engine, "Selector", TypeOfCourtains::LEFT_RIGHT, 0.5f));
    RunUntilClosed();
    Frame();
    EXPECT_EQ(engine.ActiveScene().Name(), "Selector");
}

} // namespace
