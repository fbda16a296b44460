/*
 * Brings an activity scene up to a running exercise or tutorial in the constructor, then advances
 * it by a fixed 1/60 s per Frame call. The constructor points static services at member doubles,
 * loads the tuning, builds the engine on it and steps frames until game time reaches the wanted
 * moment. The destructor clears those static slots, so instances must not overlap.
 */
#include "running_activity.h"

#include "bench_tuning.h"

#include "activity_scene/activity_manager.h"
#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "engine/analytics.h"
#include "engine/input.h"
#include "engine/time.h"
#include "exercises/activity_operacion.h"

RunningActivity::RunningActivity(ActivityKind kind, int variant, bool tutorial)
{
    DataManager::SetStore(&store);
    engine::Analytics::SetService(&analytics);
    DataManager::SetShowTutorials(tutorial);
    tuning = LoadBenchTuning(clips);
    for (std::size_t i = 0; i < kActivityKindCount; ++i) {
        ActivitySettings* settings = tuning->gameSettings.SettingsFor(static_cast<ActivityKind>(i));
        settings->gameTimeV1 = 1000000;
        settings->gameTimeV2 = 1000000;
    }
    // Points into the tuning's own array, indexed by the kind's value, so the tuning must outlive
    // every use of status.
    status.activity_selected = &tuning->activities[static_cast<std::size_t>(kind)];
    status.variant_selected = variant;
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    engine->LoadSceneNow("Actividad");
    // The tutorial has faded in by 4.6 s (its hand on the demonstration's keys); without it the
    // exercise is on screen by 6 s.
    const double until = tutorial ? 4.6 : 6;
    while (engine::Time::GameTime() < until) {
        Frame();
    }
}

RunningActivity::~RunningActivity()
{
    // The engine goes first, while both doubles are still installed; the members themselves die
    // only after this body.
    engine.reset();
    engine::Analytics::SetService(nullptr);
    DataManager::SetStore(nullptr);
}

ActivityOperacion& RunningActivity::Activity()
{
    return *static_cast<ActivityOperacion*>(ActivityManager::Instance()->activity_operacion);
}

ActivityGeneric& RunningActivity::Current()
{
    return *ActivityManager::Instance()->current_activity;
}

void RunningActivity::Frame()
{
    engine::Input::BeginFrame();
    engine->RunFrame(kDt);
}
