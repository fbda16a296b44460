// The game's scenes headless, started from the main menu, with a fixed frame time and every
// outside dependency replaced by its test double (a recording platform, analytics service and
// audio device, a seeded random source); the preference store is the test's, so a test can hand
// in a real SQLite file and start the game again on it. Taps go through the real pointer path.
#pragma once

#include "engine/analytics.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/memory_analytics_service.h"
#include "engine/null_audio_device.h"
#include "engine/platform_services.h"
#include "engine/preference_store.h"
#include "engine/random.h"
#include "engine/recording_platform.h"
#include "engine/seeded_random_source.h"
#include "exercises/game_status.h"
#include "exercises/game_tuning.h"

#include <memory>
#include <string>
#include <vector>

class LanguagePanelController;
class MenuController;
class SettingsMenuController;

class MenuHarness {
public:
    static constexpr float kDt = 1.0f / 60;

    // Builds the managers and registers the scenes; nothing is loaded until Load.
    explicit MenuHarness(engine::PreferenceStore& store);
    ~MenuHarness();
    MenuHarness(const MenuHarness&) = delete;
    MenuHarness& operator=(const MenuHarness&) = delete;

    // Starts the run on a scene, as the application's --scene does, and runs its first frame.
    void Load(const std::string& scene);
    // An empty scene in place of the activity selector, so the menu's ways out can be taken.
    void AddSelectorStandIn();

    engine::Engine& GetEngine() { return *engine; }
    GameStatus& Status() { return status; }
    engine::GameObject* Find(const std::string& path) { return engine->Find(path); }
    MenuController& Menu();
    SettingsMenuController& Settings();
    LanguagePanelController& Languages();

    void Frames(int count);
    void RunFor(double seconds);
    // Pointer down on the object's centre this frame, up on the next.
    void Tap(const std::string& path);
    // Pointer down on the object's centre, held there for `seconds` of frames, then up.
    void Hold(const std::string& path, double seconds);
    // A physical key: down this frame, up on the next.
    void Key(engine::KeyCode key);

    std::vector<std::string> EventNames() const;
    // How many audio records of a kind ("effect", "music-play") the device has kept.
    int AudioCount(const std::string& what) const;

    engine::MemoryAnalyticsService analytics;
    engine::NullAudioDevice audio;
    engine::RecordingPlatform platform;

private:
    engine::SeededRandomSource random{5};
    engine::RandomScope randomScope{random};
    engine::AudioScope audioScope{audio};
    engine::AnalyticsScope analyticsScope{analytics};
    engine::PlatformScope platformScope{platform};
    std::unique_ptr<GameTuning> tuning;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    GameStatus status;
    std::unique_ptr<engine::Engine> engine;
};
