// The real "ActivitySelector" scene, headless, with a fixed frame time and the outside
// dependencies replaced by test doubles (a memory preference store unless the test brings its
// own, a recording analytics service, the null audio device, a seeded random source). Every
// scene of the game is registered, so a start really opens the activity. Taps and drags go
// through the real pointer path.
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

class ActivityInMenu;
class ActivitySelectorManager;

struct SelectorOptions {
    bool multiplayer = false;
    // Stays the test's: a store it filled beforehand, or one on disk that outlives the harness.
    engine::PreferenceStore* store = nullptr;
    // A returning player's visit unless asked for the very first, with its introduction.
    bool firstVisit = false;
};

class SelectorHarness {
public:
    static constexpr float kDt = 1.0f / 60;

    explicit SelectorHarness(SelectorOptions options = {});
    ~SelectorHarness();

    engine::Engine& GetEngine() { return *engine; }
    GameStatus& Status() { return status; }
    const GameTuning& Tuning() const { return *tuning; }
    ActivitySelectorManager& Manager();
    // The card of a kind, active or not.
    ActivityInMenu& Card(ActivityKind kind);
    // "activitiesContainer/SIMPLIFICA" + "/" + rest, or the card itself when rest is empty.
    static std::string CardPath(ActivityKind kind, const std::string& rest = "");
    engine::GameObject* Find(const std::string& path) { return engine->Find(path); }
    std::string SceneName() { return engine->ActiveScene().Name(); }
    // The kind and variant the selector has chosen for the activity scene.
    ActivityKind SelectedKind() const;

    void Frames(int count);
    void RunSeconds(double seconds);
    // Pointer down on the object's centre this frame, up on the next.
    void Tap(const std::string& path);
    // A finger pressed at `from`, moved to `to` over `frames` frames, held for `holdFrames` and
    // lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames, int holdFrames = 0);
    void Wheel(engine::Vector2 at, float steps);
    // A physical key: down this frame, up on the next.
    void Key(engine::KeyCode key);
    // The selector again, as after coming back from an activity.
    void Reload();

    std::vector<std::string> EffectsPlayed() const;
    engine::MemoryPreferenceStore memoryStore;
    engine::MemoryAnalyticsService analytics;
    engine::NullAudioDevice audio;

private:
    engine::SeededRandomSource random{7};
    engine::RandomScope randomScope{random};
    engine::AudioScope audioScope{audio};
    std::unique_ptr<GameTuning> tuning;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    GameStatus status;
    std::unique_ptr<engine::Engine> engine;
};
