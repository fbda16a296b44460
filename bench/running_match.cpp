/*
 * Plays a versus match up to six seconds of game time in the constructor, then advances it one
 * fixed step per Frame call. Static services point at members from construction to destruction, so
 * only one such fixture can be alive at a time.
 */
#include "running_match.h"

#include "activity_scene/actividad_scene.h"
#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "engine/analytics.h"
#include "engine/input.h"
#include "engine/time.h"
#include "exercises/tuning_loader.h"
#include "versus/versus_scene.h"

#include <cstdio>
#include <cstdlib>

RunningMatch::RunningMatch(ActivityKind kind)
{
    DataManager::SetStore(&store);
    engine::Analytics::SetService(&analytics);
    // Switching off comes before switching on, so asking for REPRESENTA itself still leaves it on.
    DataManager::SetActivityActiveFor1vs1(ActivityKind::REPRESENTA, false);
    DataManager::SetActivityActiveFor1vs1(kind, true);
    TuningLoadResult loaded = LoadGameTuning(
        FS_SOURCE_ASSETS,
        [this](const std::string& path) {
            // Each clip has its own heap object, so the raw pointer handed to the loader stays
            // valid when the vector grows.
            clips.push_back(std::make_unique<engine::AudioClip>());
            clips.back()->name = path;
            return clips.back().get();
        },
        ActividadScene::kBarDivisions);
    if (!loaded.tuning) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        std::abort();
    }
    tuning = std::move(loaded.tuning);
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    engine->LoadSceneNow(VersusScene::kName);
    while (engine::Time::GameTime() < 6) {
        Frame();
    }
}

RunningMatch::~RunningMatch()
{
    // Destroys the engine before the services are unhooked and before the tuning it was built on.
    engine.reset();
    engine::Analytics::SetService(nullptr);
    DataManager::SetStore(nullptr);
}

void RunningMatch::Frame()
{
    engine::Input::BeginFrame();
    engine->RunFrame(kDt);
}
