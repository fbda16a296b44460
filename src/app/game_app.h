// The application: reads the command line's choices, sets up the platform (window or headless,
// audio, preferences, analytics), loads the authored data, registers the scenes and runs the
// frame loop with the harness script. Every outside dependency is created here and handed to
// the engine and game services, so tests can build the same pieces with their own.
#pragma once

#include "app/command_line.h"
#include "app/script_player.h"
#include "app/sdl_session.h"
#include "engine/audio_clip.h"
#include "engine/engine.h"
#include "engine/frame_pacer.h"
#include "exercises/game_status.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AnalyticsService;
class AudioDevice;
class OffscreenTarget;
class PlatformEvents;
class RasterCache;
class Renderer;
class Resources;
class SdlPlatform;
class SeededRandomSource;
class SqlitePreferenceStore;
class WindowDisplay;
} // namespace engine

class RunHistory;
struct GameTuning;

class GameApp {
public:
    explicit GameApp(CommandLine options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The process exit code: 0 after a normal end, 2 for a broken installation, a bad script or
    // no display to open a window on, 128 + the signal's number after SIGTERM or SIGINT.
    int Run();

private:
    bool Fail(const std::string& message);
    bool StartSdl();
    bool OpenDisplay();
    bool OpenData();
    bool LoadAuthoredData();
    void ShowWindowIcon();
    bool CheckAssets();
    bool CheckFont(const std::string& relativePath);
    bool CheckFontTable();
    bool OpenScript();
    void StartAudio();
    // The language, the managers and the first scene, whose defaults a first launch stores.
    bool BuildFirstScreen();
    bool StartFirstScene();
    int Loop();
    // The exit code when the script ends the run before this frame.
    std::optional<int> RunScript(double scriptTime);
    // Stops game time and holds the sound while the window is away (hidden, minimised, in the
    // background, or so a script says), and lets both go on when it is back.
    void FollowVisibility();
    // Fullscreen as asked on the command line or as the last run left it; F11 and Alt+Return
    // switch, and the choice is kept for the next run.
    void ApplyFullscreenChoice();
    void FollowFullscreenKeys();
    // Draws the frame just run when it differs from what the window shows, and says when the
    // next frame begins.
    engine::FrameDecision PresentWindowFrame(bool input);
    // Sleeps out the display's period when the last frame asked for that; when it asked for a
    // rest, the milliseconds left to wait for an event.
    static int PaceToNextFrame(const engine::FrameDecision& decision,
                               std::chrono::steady_clock::time_point frameStart);
    // Seconds after this frame began at which the game or the script next has a timed change.
    std::optional<double> NextTimedChange() const;
    void RetryPreferenceWrites();
    bool Screenshot(const std::string& path);
    bool Dump(const std::string& path);
    long long MillisecondsSinceStart() const;
    void ReportElapsed(const std::string& what) const;
    void ReportSceneShown(double gameTime);
    const engine::AudioClip* LoadClip(const std::string& relativePath);

    CommandLine options;
    std::string assetsDir;
    std::unique_ptr<SdlSession> sdl;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    std::unique_ptr<engine::SeededRandomSource> random;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::SqlitePreferenceStore> preferences;
    std::unique_ptr<engine::AnalyticsService> analytics;
    std::unique_ptr<RunHistory> history;
    std::unique_ptr<engine::AudioDevice> audio;
    std::unique_ptr<engine::Resources> resources;
    // Before the renderers that read it, so it goes after them.
    std::unique_ptr<engine::RasterCache> rasters;
    std::unique_ptr<engine::WindowDisplay> window;
    std::unique_ptr<engine::PlatformEvents> events;
    std::unique_ptr<engine::Renderer> windowRenderer;
    std::unique_ptr<engine::OffscreenTarget> offscreen;
    std::unique_ptr<engine::Renderer> offscreenRenderer;
    std::unique_ptr<GameTuning> tuning;
    std::unique_ptr<ScriptPlayer> script;
    GameStatus status;
    std::unique_ptr<engine::Engine> engine;
    bool firstSceneFrameShown = false;
    std::string shownScene;
    std::unique_ptr<engine::FramePacer> pacer;
    std::optional<std::uint64_t> shownSignature;
    double scriptTime = 0;
    std::int64_t framesDrawn = 0;
    bool scriptHidden = false;
    bool paused = false;
    std::chrono::steady_clock::time_point lastPreferenceRetry;
};
