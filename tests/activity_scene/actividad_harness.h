// The real "Actividad" scene, headless, with a fixed frame time and every outside dependency
// replaced by its test double: memory preferences, a recording analytics service, the null
// audio device and a seeded random source. Taps go through the real pointer path.
#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/memory_analytics_service.h"
#include "engine/memory_preference_store.h"
#include "engine/null_audio_device.h"
#include "engine/random.h"
#include "engine/seeded_random_source.h"
#include "exercises/activity_kind.h"
#include "exercises/game_status.h"
#include "exercises/game_tuning.h"

#include <memory>
#include <string>
#include <vector>

class ActivityManager;
class ActivityFillFractions;
class ActivityGenericV2;
class ActivityOperacion;
class NumberSelection;

struct ActividadOptions {
    ActivityKind kind = ActivityKind::SUMA_Y_RESTA;
    int variant = 0;
    bool tutorials = false;
    bool showTimer = true;
    std::uint32_t seed = 7;
};

class ActividadHarness {
public:
    static constexpr float kDt = 1.0f / 60;

    explicit ActividadHarness(ActividadOptions options = {});
    ~ActividadHarness();

    engine::Engine& GetEngine() { return *engine; }
    ActivityManager& Manager();
    ActivityOperacion& Activity();
    // The running typed-answer activity, whatever its kind.
    ActivityFillFractions& Current();
    // The running multiple-choice activity, whatever its kind.
    ActivityGenericV2& Choice();
    // The harness path of an answer button.
    static std::string OptionPath(int index) { return "op_manager/option" + std::to_string(index); }
    NumberSelection& Numerator();
    NumberSelection& Denominator();
    engine::GameObject* Find(const std::string& path) { return engine->Find(path); }

    void Frames(int count);
    // Runs frames until the game time reaches `seconds` (the frame at that time included).
    void RunUntil(double seconds);
    // Pointer down on the object's centre this frame, up on the next.
    void Tap(const std::string& path);
    // Pointer down on the object's centre, held there for `seconds` of frames, then up.
    void Hold(const std::string& path, double seconds);
    // Taps the digits of a number on the keypad.
    void TypeNumber(int number);
    // Selects each box, erases it and types the number, without checking the answer.
    void TypeAnswer(int numerator, int denominator);
    void TapCheck() { Tap("Keypad/buttonCheck"); }
    // A physical key: down this frame, up on the next.
    void Key(engine::KeyCode key);
    void SkipIntro();
    // Back to the activity of the options, as a child who left for the selector (which chose
    // its own card) picks it again.
    void PlayAgain();

    bool InputBlocked();
    std::vector<std::string> EffectsPlayed() const;
    engine::MemoryPreferenceStore store;
    engine::MemoryAnalyticsService analytics;
    engine::NullAudioDevice audio;

private:
    ActividadOptions options;
    engine::SeededRandomSource random;
    engine::RandomScope randomScope;
    engine::AudioScope audioScope;
    std::unique_ptr<GameTuning> tuning;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    GameStatus status;
    std::unique_ptr<engine::Engine> engine;
};
