/*
 * Builds a complete engine around in-memory services, loads the scene and then plays it frame by
 * frame through simulated input. The constructor sets services and options first, loads the tuning
 * next and the scene last, since each stage uses what came before. Every frame advances a fixed
 * kDt, so Tap, Hold and Key cost game time as well as giving input. The accessors reach the
 * running activity through the ActivityManager instance.
 */
#include "actividad_harness.h"

#include "activity_scene/actividad_scene.h"
#include "activity_scene/activity_manager.h"
#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "engine/analytics.h"
#include "engine/input.h"
#include "engine/time.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/activity_operacion.h"
#include "exercises/number_selection.h"
#include "exercises/tuning_loader.h"

#include <gtest/gtest.h>

ActividadHarness::ActividadHarness(ActividadOptions options)
    : options(options), random(options.seed), randomScope(random), audioScope(audio)
{
    DataManager::SetStore(&store);
    engine::Analytics::SetService(&analytics);
    DataManager::SetShowTutorials(options.tutorials);
    DataManager::SetShowActivityTimer(options.showTimer);
    TuningLoadResult loaded = LoadGameTuning(
        FS_SOURCE_ASSETS,
        [this](const std::string& path) {
            // Each clip is silent and carries its path as its name, which is how tests recognise a
            // sound. The tuning gets a raw pointer while `clips` owns the object; growing the
            // vector moves the unique_ptrs, not the clips, so earlier pointers stay valid.
            auto clip = std::make_unique<engine::AudioClip>();
            clip->name = path;
            clip->samples.assign(4800, 0.0f);
            clips.push_back(std::move(clip));
            return clips.back().get();
        },
        ActividadScene::kBarDivisions);
    if (!loaded.tuning) {
        // ADD_FAILURE only records the failure and a constructor cannot return one, so abort keeps
        // the code below from dereferencing a null tuning.
        ADD_FAILURE() << loaded.error;
        std::abort();
    }
    tuning = std::move(loaded.tuning);
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    PlayAgain();
}

void ActividadHarness::PlayAgain()
{
    status.activity_selected = &tuning->activities[static_cast<std::size_t>(options.kind)];
    status.variant_selected = options.variant;
    engine->LoadSceneNow("Actividad");
}

ActividadHarness::~ActividadHarness()
{
    // The engine goes first, while the store and the analytics service are still set for whatever
    // its teardown runs.
    engine.reset();
    engine::Analytics::SetService(nullptr);
    DataManager::SetStore(nullptr);
}

ActivityManager& ActividadHarness::Manager()
{
    return *ActivityManager::Instance();
}

ActivityOperacion& ActividadHarness::Activity()
{
    return *static_cast<ActivityOperacion*>(Manager().activity_operacion);
}

ActivityFillFractions& ActividadHarness::Current()
{
    // The cast is unchecked: the options must have chosen a typed-answer kind.
    return *static_cast<ActivityFillFractions*>(Manager().current_activity);
}

ActivityGenericV2& ActividadHarness::Choice()
{
    return *static_cast<ActivityGenericV2*>(Manager().current_activity);
}

NumberSelection& ActividadHarness::Numerator()
{
    return *Current().numeradorUser;
}

NumberSelection& ActividadHarness::Denominator()
{
    return *Current().denominadorUser;
}

void ActividadHarness::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        engine::Input::BeginFrame();
        engine->RunFrame(kDt);
    }
}

void ActividadHarness::RunUntil(double seconds)
{
    // At least one frame runs, whatever the target. The 1e-6 absorbs rounding in the summed frame
    // times, so a frame due exactly at `seconds` is not left out.
    while (engine::Time::FrameCount() == 0 || engine::Time::GameTime() + kDt <= seconds + 1e-6) {
        Frames(1);
    }
}

void ActividadHarness::Tap(const std::string& path)
{
    engine::GameObject* object = engine->Find(path);
    // A failed ASSERT returns from Tap alone; the calling test goes on.
    ASSERT_NE(object, nullptr) << path;
    const engine::Vector2 centre = object->Transform().WorldRect().Center();
    engine::Input::QueuePointer(engine::PointerAction::Down, centre);
    Frames(1);
    engine::Input::QueuePointer(engine::PointerAction::Up, centre);
    Frames(1);
}

void ActividadHarness::Hold(const std::string& path, double seconds)
{
    engine::GameObject* object = engine->Find(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::Vector2 centre = object->Transform().WorldRect().Center();
    engine::Input::QueuePointer(engine::PointerAction::Down, centre);
    // Rounds to the nearest frame: 0.5 s gives 30.
    Frames(static_cast<int>(seconds / kDt + 0.5));
    engine::Input::QueuePointer(engine::PointerAction::Up, centre);
    Frames(1);
}

void ActividadHarness::Key(engine::KeyCode key)
{
    // The key changes between BeginFrame and RunFrame, which Frames() would run back to back.
    engine::Input::BeginFrame();
    engine::Input::PressKey(key);
    engine->RunFrame(kDt);
    engine::Input::BeginFrame();
    engine::Input::ReleaseKey(key);
    engine->RunFrame(kDt);
}

void ActividadHarness::TypeNumber(int number)
{
    // The number must not be negative, as a minus sign would become part of a button path.
    const std::string digits = std::to_string(number);
    for (char digit : digits) {
        Tap(std::string("Keypad/button") + digit);
    }
}

void ActividadHarness::TypeAnswer(int numerator, int denominator)
{
    // Selecting comes first because the keypad acts on the selected box. The whole entry takes 8
    // frames plus 2 per digit, so 7/12 takes 14.
    Tap("numeradorUser/background");
    Tap("Keypad/buttonErase");
    TypeNumber(numerator);
    Tap("denominadorUser/background");
    Tap("Keypad/buttonErase");
    TypeNumber(denominator);
}

void ActividadHarness::SkipIntro()
{
    RunUntil(3.5 + kDt);
}

bool ActividadHarness::InputBlocked()
{
    return Find("inputBlockerGO")->ActiveSelf();
}

std::vector<std::string> ActividadHarness::EffectsPlayed() const
{
    std::vector<std::string> clipsPlayed;
    for (const engine::AudioPlayRecord& record : audio.Records()) {
        if (record.what == "effect") {
            clipsPlayed.push_back(record.clip);
        }
    }
    return clipsPlayed;
}
