// A running "Actividad" scene for benchmarks: the real tuning (with a countdown long enough
// never to end), test doubles for every outside service, the intro and tutorial played through.
#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/memory_analytics_service.h"
#include "engine/memory_preference_store.h"
#include "engine/null_audio_device.h"
#include "engine/random.h"
#include "engine/seeded_random_source.h"
#include "exercises/activity_kind.h"
#include "exercises/game_status.h"
#include "exercises/game_tuning.h"

#include <memory>
#include <vector>

class ActivityGeneric;
class ActivityOperacion;

class RunningActivity {
public:
    static constexpr float kDt = 1.0f / 60;

    // With `tutorial`, the tutorials are on and it stops as the first one is on screen.
    explicit RunningActivity(ActivityKind kind = ActivityKind::SUMA_Y_RESTA, int variant = 0,
                             bool tutorial = false);
    ~RunningActivity();

    engine::Engine& GetEngine() { return *engine; }
    ActivityOperacion& Activity();
    // The running activity of the kind and variant.
    ActivityGeneric& Current();
    void Frame();

private:
    engine::MemoryPreferenceStore store;
    engine::MemoryAnalyticsService analytics;
    engine::NullAudioDevice audio;
    engine::SeededRandomSource random{5};
    engine::RandomScope randomScope{random};
    engine::AudioScope audioScope{audio};
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    std::unique_ptr<GameTuning> tuning;
    GameStatus status;
    std::unique_ptr<engine::Engine> engine;
};
