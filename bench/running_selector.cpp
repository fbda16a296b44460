/*
 * Opens a menu scene, optionally raises the review prompt over it, and runs it for a second of
 * game time before handing it to the caller. Static services refer to members until the destructor
 * clears them.
 */
#include "running_selector.h"

#include "bench_tuning.h"

#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "engine/analytics.h"
#include "engine/input.h"
#include "engine/time.h"
#include "menus/activity_selector_scene.h"
#include "services/ask_review_manager.h"

RunningSelector::RunningSelector(const char* scene, bool reviewPrompt)
{
    DataManager::SetStore(&store);
    // A returning player's selector: the first visit's introduction is not what is timed.
    DataManager::SetHasSeenSelectorIntro(true);
    engine::Analytics::SetService(&analytics);
    tuning = LoadBenchTuning(clips);
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    engine->LoadSceneNow(scene ? scene : ActivitySelectorScene::kName);
    // The scene gets one frame before the prompt opens.
    if (reviewPrompt) {
        Frame();
        AskReviewManager::Instance()->OpenAskForReviewPanel();
    }
    // The deadline is relative and taken after the prompt, so the prompt gets the full second too:
    // a clock at 0.5 runs to 1.5.
    const double settled = engine::Time::GameTime() + 1;
    while (engine::Time::GameTime() < settled) {
        Frame();
    }
}

RunningSelector::~RunningSelector()
{
    engine.reset();
    engine::Analytics::SetService(nullptr);
    DataManager::SetStore(nullptr);
}

void RunningSelector::Frame()
{
    engine::Input::BeginFrame();
    engine->RunFrame(kDt);
}
