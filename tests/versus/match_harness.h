// The real "1VS1" scene, headless, with a fixed frame time and every outside dependency replaced
// by its test double (memory preferences, the null audio device, a seeded random source), the
// kinds of the match switched on in the preferences as the selector would. Taps go through the
// real pointer path, each with the pointer it is given, so the two halves can be pressed at once.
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
#include "exercises/keypad_inputs.h"

#include <memory>
#include <string>
#include <vector>

class ActivityManager1vs1;
class Player;

struct MatchOptions {
    std::vector<ActivityKind> kinds = {ActivityKind::REPRESENTA};
    std::uint32_t seed = 11;
};

class MatchHarness {
public:
    static constexpr float kDt = 1.0f / 60;
    // The first exercise is on screen 5 s after the scene's first frame.
    static constexpr double kPlaying = 5.1;

    explicit MatchHarness(MatchOptions options = {});
    ~MatchHarness();

    engine::Engine& GetEngine() { return *engine; }
    ActivityManager1vs1& Manager();
    Player& PlayerOf(int id);
    GameTuning& Tuning() { return *tuning; }
    engine::GameObject* Find(const std::string& path) { return engine->Find(path); }
    // "player1/" or "player2/" followed by `path`.
    engine::GameObject* In(int player, const std::string& path);

    void Frames(int count);
    // Runs frames until the game time reaches `seconds`.
    void RunUntil(double seconds);
    // Pointer down on the object's centre this frame, up on the next.
    void Tap(const std::string& path, engine::PointerId pointer = 1);
    void TapKey(int player, KeypadInputs key, engine::PointerId pointer = 1);
    // Selects, erases and fills each box on the player's keypad, the numerator first, checks the
    // answer and waits
    // until the next exercise would be on screen.
    void Answer(int player, int numerator, int denominator);
    // The answer the player's current exercise expects.
    void AnswerRight(int player);
    void Skip(int player);

    std::vector<std::string> EffectsPlayed() const;

    engine::MemoryPreferenceStore store;
    engine::MemoryAnalyticsService analytics;
    engine::NullAudioDevice audio;

private:
    engine::SeededRandomSource random;
    engine::RandomScope randomScope;
    engine::AudioScope audioScope;
    std::unique_ptr<GameTuning> tuning;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    GameStatus status;
    std::unique_ptr<engine::Engine> engine;
};
