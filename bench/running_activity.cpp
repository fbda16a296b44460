#include "running_activity.h"

#include "bench_tuning.h"

#include "activity_scene/activity_manager.h"
#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "engine/analytics.h"
#include "engine/input.h"
#include "engine/time.h"
#include "exercises/activity_operacion.h"

RunningActivity::RunningActivity(ActivityKind kind)
{
    DataManager::SetStore(&store);
    engine::Analytics::SetService(&analytics);
    DataManager::SetShowTutorials(false);
    tuning = LoadBenchTuning(clips);
    for (ActivitySettings* settings : {&tuning->gameSettings.addSubstractActivitySettings,
                                       &tuning->gameSettings.addSubstractDiffDenoActivitySettings,
                                       &tuning->gameSettings.multiplyActivitySettings,
                                       &tuning->gameSettings.divideActivitySettings}) {
        settings->gameTimeV1 = 1000000;
    }
    status.activity_selected = &tuning->activities[static_cast<std::size_t>(kind)];
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    engine->LoadSceneNow("Actividad");
    while (engine::Time::GameTime() < 6) {
        Frame();
    }
}

RunningActivity::~RunningActivity()
{
    engine.reset();
    engine::Analytics::SetService(nullptr);
    DataManager::SetStore(nullptr);
}

ActivityOperacion& RunningActivity::Activity()
{
    return *static_cast<ActivityOperacion*>(ActivityManager::Instance()->activity_operacion);
}

void RunningActivity::Frame()
{
    engine::Input::BeginFrame();
    engine->RunFrame(kDt);
}
