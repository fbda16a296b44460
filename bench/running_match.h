// A running "1VS1" match for benchmarks: the real tuning, test doubles for every outside service,
// the kinds of the match switched on in the preferences, and both countdowns played through so an
// exercise is on each half.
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

class RunningMatch {
public:
    static constexpr float kDt = 1.0f / 60;

    explicit RunningMatch(ActivityKind kind = ActivityKind::SUMA_Y_RESTA);
    ~RunningMatch();

    engine::Engine& GetEngine() { return *engine; }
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
