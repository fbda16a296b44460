// A running "ActivitySelector" scene for benchmarks (or another scene of the menus): the real
// tuning and scenes, test doubles for every outside service, settled after its first second (the
// highlight shown and pulsing, the start button pulsing), with the review prompt open over it if
// asked.
#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/memory_analytics_service.h"
#include "engine/memory_preference_store.h"
#include "engine/null_audio_device.h"
#include "engine/random.h"
#include "engine/seeded_random_source.h"
#include "exercises/game_status.h"
#include "exercises/game_tuning.h"

#include <memory>
#include <vector>

class RunningSelector {
public:
    static constexpr float kDt = 1.0f / 60;

    explicit RunningSelector(const char* scene = nullptr, bool reviewPrompt = false);
    ~RunningSelector();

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
