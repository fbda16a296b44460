/*
 * Runs the activity selector scene headless, feeding taps, drags, wheel steps and keys through the
 * engine's input at a fixed time per frame. The constructor prepares preferences, analytics,
 * tuning and status, then creates the managers, registers the scenes and loads the selector, so a
 * test begins after its first frame. The pointer and wheel methods queue events and run the frames
 * that deliver them. The store and the analytics service are set globally, so the destructor
 * clears them once the engine is gone.
 */
#include "selector_harness.h"

#include "activity_scene/actividad_scene.h"
#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "engine/analytics.h"
#include "engine/time.h"
#include "exercises/activity_kind_names.h"
#include "exercises/activity_so.h"
#include "exercises/tuning_loader.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_selector_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

SelectorHarness::SelectorHarness(SelectorOptions options)
{
    DataManager::SetStore(options.store ? options.store : &memoryStore);
    if (!options.firstVisit) {
        // Has to be stored before Reload at the end of the constructor, as the scene is loaded
        // there.
        DataManager::SetHasSeenSelectorIntro(true);
    }
    engine::Analytics::SetService(&analytics);
    TuningLoadResult loaded = LoadGameTuning(
        FS_SOURCE_ASSETS,
        [this](const std::string& path) {
            auto clip = std::make_unique<engine::AudioClip>();
            clip->name = path;
            clip->samples.assign(4800, 0.0f);
            // The tuning refers to the clips by raw pointer, so this vector has to keep them as
            // long as the tuning is used.
            clips.push_back(std::move(clip));
            return clips.back().get();
        },
        ActividadScene::kBarDivisions);
    if (!loaded.tuning) {
        ADD_FAILURE() << loaded.error;
        std::abort();
    }
    tuning = std::move(loaded.tuning);
    // Set before the scene loads, because the mode decides which cards are active.
    status.multiplayerMode = options.multiplayer;
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    Reload();
}

SelectorHarness::~SelectorHarness()
{
    engine.reset();
    engine::Analytics::SetService(nullptr);
    DataManager::SetStore(nullptr);
}

void SelectorHarness::Reload()
{
    // Preferences and status are left as they are, so a test can call this to see what the
    // selector keeps across a visit.
    engine->LoadSceneNow(ActivitySelectorScene::kName);
    Frames(1);
}

ActivitySelectorManager& SelectorHarness::Manager()
{
    return *ActivitySelectorManager::Instance();
}

std::string SelectorHarness::CardPath(ActivityKind kind, const std::string& rest)
{
    std::string path = std::string("activitiesContainer/") + ActivityKindName(kind);
    // An empty rest gives the card itself, without a trailing slash.
    return rest.empty() ? path : path + "/" + rest;
}

ActivityInMenu& SelectorHarness::Card(ActivityKind kind)
{
    for (ActivityInMenu* card : Manager().activitiesList) {
        if (card->activitySO->activity_type == kind) {
            return *card;
        }
    }
    ADD_FAILURE() << "no card for " << ActivityKindName(kind);
    // There is no card to return a reference to, so the run stops after naming the kind.
    std::abort();
}

ActivityKind SelectorHarness::SelectedKind() const
{
    EXPECT_NE(status.activity_selected, nullptr);
    // EXPECT_NE does not return, so a fallback kind avoids reading through null after the failure
    // is recorded.
    return status.activity_selected ? status.activity_selected->activity_type
                                    : ActivityKind::REPRESENTA;
}

void SelectorHarness::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        engine::Input::BeginFrame();
        engine->RunFrame(kDt);
    }
}

void SelectorHarness::RunSeconds(double seconds)
{
    // Rounds to the nearest frame: 0.5 s gives 30 frames.
    Frames(static_cast<int>(std::lround(seconds / kDt)));
}

void SelectorHarness::Tap(const std::string& path)
{
    engine::GameObject* object = engine->Find(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::Vector2 centre = object->Transform().WorldRect().Center();
    engine::Input::QueuePointer(engine::PointerAction::Down, centre);
    Frames(1);
    engine::Input::QueuePointer(engine::PointerAction::Up, centre);
    Frames(1);
}

void SelectorHarness::Drag(engine::Vector2 from, engine::Vector2 to, int frames, int holdFrames)
{
    constexpr engine::PointerId kFinger = 1;
    engine::Input::QueuePointer(engine::PointerAction::Down, from, kFinger);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(frames);
        // Each position is worked out from the start point, so rounding does not add up and the
        // last share, 1, lands on the end point. From y 1400 to 400 in 20 frames, each step is 50.
        engine::Input::QueuePointer(engine::PointerAction::Move, from + (to - from) * share,
                                    kFinger);
        Frames(1);
    }
    // The finger rests here before it lifts; with holdFrames 0 it lets go right after the last
    // move.
    Frames(holdFrames);
    engine::Input::QueuePointer(engine::PointerAction::Up, to, kFinger);
    Frames(1);
}

void SelectorHarness::Wheel(engine::Vector2 at, float steps)
{
    engine::Input::QueueWheel(at, {0, steps});
    Frames(1);
}

void SelectorHarness::Key(engine::KeyCode key)
{
    // Frames is not used because the key has to change between BeginFrame and RunFrame.
    engine::Input::BeginFrame();
    engine::Input::PressKey(key);
    engine->RunFrame(kDt);
    engine::Input::BeginFrame();
    engine::Input::ReleaseKey(key);
    engine->RunFrame(kDt);
}

std::vector<std::string> SelectorHarness::EffectsPlayed() const
{
    std::vector<std::string> played;
    for (const engine::AudioPlayRecord& record : audio.Records()) {
        // Records of other kinds, such as music, are left out; the clip names keep the order of
        // the records.
        if (record.what == "effect") {
            played.push_back(record.clip);
        }
    }
    return played;
}
