/*
 * Builds a playable two-player match without a screen and drives it by simulated touches. The
 * constructor installs the in-memory services, writes the chosen kinds to the preferences, loads
 * the tuning and only then creates the engine and loads the scene. Input goes down in layers:
 * Answer and Skip use TapKey, which uses Tap, which queues pointer events and runs frames, so each
 * of these calls also moves game time on. The destructor takes the engine down before it withdraws
 * the services.
 */
#include "match_harness.h"

#include "activity_scene/actividad_scene.h"
#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "engine/analytics.h"
#include "engine/time.h"
#include "exercises/exercise_widgets.h"
#include "exercises/tuning_loader.h"
#include "versus/activity_manager_1vs1.h"
#include "versus/player.h"
#include "versus/versus_scene.h"

#include <gtest/gtest.h>

// Members are built in the order the class declares them, so the random source and the audio
// device exist before the scopes that refer to them.
MatchHarness::MatchHarness(MatchOptions options)
    : random(options.seed), randomScope(random), audioScope(audio)
{
    DataManager::SetStore(&store);
    engine::Analytics::SetService(&analytics);
    // Each of the five kinds is written, on or off, so the stored choice matches `options.kinds`
    // exactly.
    for (ActivityKind kind : {ActivityKind::REPRESENTA, ActivityKind::SUMA_Y_RESTA,
                              ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, ActivityKind::MULTIPLICA,
                              ActivityKind::DIVIDE}) {
        DataManager::SetActivityActiveFor1vs1(
            kind,
            std::find(options.kinds.begin(), options.kinds.end(), kind) != options.kinds.end());
    }
    TuningLoadResult loaded = LoadGameTuning(
        FS_SOURCE_ASSETS,
        [this](const std::string& path) {
            // The clip is named after its path so that tests can recognise it in the play records,
            // and its samples are all zero. The vector holds owning pointers, so the address
            // handed to the tuning stays valid while the vector grows.
            auto clip = std::make_unique<engine::AudioClip>();
            clip->name = path;
            clip->samples.assign(4800, 0.0f);
            clips.push_back(std::move(clip));
            return clips.back().get();
        },
        ActividadScene::kBarDivisions);
    if (!loaded.tuning) {
        ADD_FAILURE() << loaded.error;
        // A constructor cannot return a failure and the next lines need the tuning, so the run
        // ends here once the reason is reported.
        std::abort();
    }
    tuning = std::move(loaded.tuning);
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    engine->LoadSceneNow(VersusScene::kName);
}

MatchHarness::~MatchHarness()
{
    // Members are destroyed after this body; without the reset the scene would be torn down with
    // its store and analytics already withdrawn.
    engine.reset();
    engine::Analytics::SetService(nullptr);
    DataManager::SetStore(nullptr);
}

ActivityManager1vs1& MatchHarness::Manager()
{
    return *ActivityManager1vs1::Instance();
}

Player& MatchHarness::PlayerOf(int id)
{
    return *Manager().GetPlayerRef(id == 1);
}

engine::GameObject* MatchHarness::In(int player, const std::string& path)
{
    return engine->Find("player" + std::to_string(player) + "/" + path);
}

void MatchHarness::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        engine::Input::BeginFrame();
        engine->RunFrame(kDt);
    }
}

void MatchHarness::RunUntil(double seconds)
{
    // Runs at least one frame if none has run yet, then stops before a frame that would pass
    // `seconds`. The small margin keeps a frame due exactly on the target, such as 306 steps of
    // 1/60 for 5.1 s, from being lost to rounding.
    while (engine::Time::FrameCount() == 0 || engine::Time::GameTime() + kDt <= seconds + 1e-6) {
        Frames(1);
    }
}

void MatchHarness::Tap(const std::string& path, engine::PointerId pointer)
{
    engine::GameObject* object = engine->Find(path);
    ASSERT_NE(object, nullptr) << path;
    // The centre is taken once, so the release lands where the press did even if the object moves
    // or scales in between.
    const engine::Vector2 centre = object->Transform().WorldRect().Center();
    engine::Input::QueuePointer(engine::PointerAction::Down, centre, pointer);
    Frames(1);
    engine::Input::QueuePointer(engine::PointerAction::Up, centre, pointer);
    Frames(1);
}

void MatchHarness::TapKey(int player, KeypadInputs key, engine::PointerId pointer)
{
    const std::string folder = key == KeypadInputs::SKIP ? "skips/" : "keypad/";
    Tap("player" + std::to_string(player) + "/" + folder + ExerciseWidgets::KeyName(key), pointer);
}

void MatchHarness::Answer(int player, int numerator, int denominator)
{
    const std::string half = "player" + std::to_string(player) + "/";
    Tap(half + "numeradorUser/background");
    TapKey(player, KeypadInputs::BORRAR);
    for (char digit : std::to_string(numerator)) {
        // Relies on the digit keys having the enum values 0 to 9: 12 is typed as key 1, then key
        // 2. The number must not be negative, as a minus sign maps to no digit.
        TapKey(player, static_cast<KeypadInputs>(digit - '0'));
    }
    Tap(half + "denominadorUser/background");
    TapKey(player, KeypadInputs::BORRAR);
    for (char digit : std::to_string(denominator)) {
        TapKey(player, static_cast<KeypadInputs>(digit - '0'));
    }
    TapKey(player, KeypadInputs::OK);
    // A right answer blocks the half for a frame before the next exercise.
    Frames(2);
}

void MatchHarness::AnswerRight(int player)
{
    const Solution solution = PlayerOf(player).current_ejercicio.solution;
    Answer(player, solution.numerador, solution.denominador);
}

void MatchHarness::Skip(int player)
{
    TapKey(player, KeypadInputs::SKIP);
}

std::vector<std::string> MatchHarness::EffectsPlayed() const
{
    std::vector<std::string> clipsPlayed;
    for (const engine::AudioPlayRecord& record : audio.Records()) {
        if (record.what == "effect") {
            clipsPlayed.push_back(record.clip);
        }
    }
    return clipsPlayed;
}
