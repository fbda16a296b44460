/*
 * Runs the game from start-up to exit code: it starts the services one after another, builds the
 * first scene, then turns a frame loop until something asks it to stop. The services are members
 * here, and the scenes reach many of them through static pointers, so a service is registered
 * before the code that needs it and the engine is destroyed before them. A headless run has no
 * window, events, window renderer or pacer, and null checks on the window keep the shared code
 * common to both modes. Each loop turn takes events and script commands first, then advances the
 * game, then perhaps draws. The exit code is 0 for a normal end, 2 for a failed start or script,
 * and 128 plus the signal number after a stop signal.
 */
#include "app/game_app.h"

#include "activity_scene/actividad_scene.h"
#include "app/game_scenes.h"
#include "app/stop_signal.h"
#include "data/data_manager.h"
#include "data/decimal_separator.h"
#include "data/run_history.h"
#include "engine/analytics.h"
#include "engine/asset_file.h"
#include "engine/audio.h"
#include "engine/data_directory.h"
#include "engine/frame_demand.h"
#include "engine/input.h"
#include "engine/jsonl_analytics_log.h"
#include "engine/log.h"
#include "engine/null_audio_device.h"
#include "engine/number_text.h"
#include "engine/object_tree_dump.h"
#include "engine/offscreen_target.h"
#include "engine/platform_events.h"
#include "engine/platform_services.h"
#include "engine/random.h"
#include "engine/raster_cache.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sdl_audio_device.h"
#include "engine/sdl_platform.h"
#include "engine/seeded_random_source.h"
#include "engine/sqlite_preference_store.h"
#include "engine/svg_icon.h"
#include "engine/time.h"
#include "engine/vorbis_stream.h"
#include "engine/wav_loader.h"
#include "engine/window_display.h"
#include "exercises/game_tuning.h"
#include "exercises/tuning_loader.h"
#include "localization/font_materials.h"
#include "localization/fuentes_idiomas_so.h"
#include "localization/localization_manager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

namespace {

// Seconds since the Unix epoch, handed to the analytics log as its clock. The system clock is used
// because, unlike the steady clock used for pacing, its values can be compared between runs.
double WallClockSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string DefaultAssetsDir()
{
    // An installed game finds its data from the binary's own folder, whatever the current one;
    // a build runs from the source tree.
    const char* base = SDL_GetBasePath();
    // SDL returns null when it cannot tell the folder; the source tree's assets are then used.
    if (base) {
        std::filesystem::path installed = std::filesystem::path(base) / FS_INSTALLED_ASSETS;
        // SDL allocated the string, so SDL must free it. The path above has already copied it.
        SDL_free(const_cast<char*>(base));
        // The Tuning folder is what marks an installed copy; a folder without it falls through to
        // the source tree.
        if (std::filesystem::exists(installed / "Tuning")) {
            return installed.lexically_normal().string();
        }
    }
    return FS_SOURCE_ASSETS;
}

} // namespace

GameApp::GameApp(CommandLine options) : options(std::move(options)) {}

// The scenes go first, while the services they may call as they are destroyed are still
// registered. The pointers cleared after that refer to members of this object, which are destroyed
// only once this body has ended.
GameApp::~GameApp()
{
    engine.reset();
    DataManager::SetStore(nullptr);
    engine::Analytics::SetService(nullptr);
    engine::Audio::SetDevice(nullptr);
    engine::PlatformServices::Set(nullptr);
    engine::Random::SetSource(nullptr);
    engine::Log::CloseFile();
}

// Returns false in every case, so a start-up step can report and give up in one expression, as in
// "return Fail(...)" or "ok || Fail(...)". It writes to stderr directly, so it also works when the
// log file could not be opened.
bool GameApp::Fail(const std::string& message)
{
    std::fprintf(stderr, "fraction-sprint: %s\n", message.c_str());
    return false;
}

int GameApp::Run()
{
    // Comes before the slow start-up steps. A signal that arrives during them is acted on when
    // Loop makes its first check.
    StopSignal::Install();
    if (options.verbose) {
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }
    if (!options.logPath.empty() && !engine::Log::OpenFile(options.logPath)) {
        Fail("cannot open the log file " + options.logPath);
        return 2;
    }
    // The chain stops at the first step that fails, and that step has already printed its message.
    // The order matters: the window needs the SDL session, and CheckAssets needs the resources and
    // the assets root that LoadAuthoredData sets up.
    const bool ready = StartSdl() && OpenDisplay() && OpenData() && LoadAuthoredData() &&
                       CheckAssets() && OpenScript();
    if (!ready) {
        return 2;
    }
    ShowWindowIcon();
    StartAudio();
    // Reads the kept choice through DataManager, so it has to follow OpenData, which sets the
    // store.
    ApplyFullscreenChoice();
    if (!BuildFirstScreen()) {
        return 2;
    }
    const int exitCode = Loop();
    if (window) {
        engine::Log::Info("Window: " + std::to_string(framesDrawn) + " of " +
                          std::to_string(engine::Time::FrameCount()) + " frames drawn");
    }
    // Done here because the destructor detaches the store from DataManager.
    DataManager::FlushSave();
    return exitCode;
}

bool GameApp::StartSdl()
{
    sdl = std::make_unique<SdlSession>();
    return sdl->Ok() || Fail(sdl->Error());
}

bool GameApp::OpenDisplay()
{
    // Window and events both stay null in a headless run; later code tests the window to tell the
    // two modes apart.
    if (options.headless) {
        return true;
    }
    // Without a display server SDL's probing prints its own noise before failing; say it
    // plainly instead.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // DISPLAY and WAYLAND_DISPLAY count once they are set, even to nothing, while an empty
    // SDL_VIDEODRIVER counts as not set.
    const bool displayNamed =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || (driver && *driver);
    if (!displayNamed) {
        return Fail("no display to open a window on (run with --headless)");
    }
    std::string error;
    window = engine::WindowDisplay::Open(options.windowWidth, options.windowHeight, error);
    if (!window) {
        return Fail(error);
    }
    events = std::make_unique<engine::PlatformEvents>(window->Sdl());
    // Gives the window the renderer's clear colour before the data and assets are loaded, which
    // takes longer.
    window->ShowColor(engine::Renderer::kDefaultClearColor);
    ReportElapsed("First frame shown");
    return true;
}

bool GameApp::OpenData()
{
    // With --seed the random sequence starts from a known point and a run can be repeated.
    // Otherwise the low 32 bits of the steady clock's tick count serve as the seed.
    random = std::make_unique<engine::SeededRandomSource>(
        options.seed ? *options.seed
                     : static_cast<std::uint32_t>(
                           std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::SetSource(random.get());
    platform = std::make_unique<engine::SdlPlatform>(FS_VERSION, options.headless);
    engine::PlatformServices::Set(platform.get());
    DecimalSeparator::Set(DecimalSeparator::FromEnvironment());

    const std::filesystem::path dataDir = options.dataDir.empty()
                                              ? engine::DataDirectory::Default()
                                              : std::filesystem::path(options.dataDir);
    if (!engine::DataDirectory::Ensure(dataDir)) {
        return Fail("cannot create the data folder " + dataDir.string());
    }
    preferences =
        std::make_unique<engine::SqlitePreferenceStore>((dataDir / "preferences.sqlite3").string());
    DataManager::SetStore(preferences.get());
    analytics = std::make_unique<engine::JsonlAnalyticsLog>((dataDir / "analytics.jsonl").string(),
                                                            WallClockSeconds);
    engine::Analytics::SetService(analytics.get());
    history = std::make_unique<RunHistory>((dataDir / "history.sqlite3").string());
    RunHistory::SetInstance(history.get());
    // Without a cache folder the raster cache stays null, and the renderers are handed that null
    // pointer.
    if (const std::filesystem::path cache = engine::DataDirectory::Cache(); !cache.empty()) {
        rasters = std::make_unique<engine::RasterCache>(cache / "pictures");
    }
    return true;
}

// Loads one clip for the tuning loader and returns a pointer it does not own, or null when the
// path is not found or the file does not decode. The clip belongs to the clips list. As the list
// holds owning pointers, its growth moves those and not the clips, so pointers handed out earlier
// stay valid. Asking twice for a path loads it twice. The suffix test is case sensitive: a name
// ending in ".OGG" goes to the WAV loader.
const engine::AudioClip* GameApp::LoadClip(const std::string& relativePath)
{
    const std::string path = resources->PathOf(relativePath);
    if (path.empty()) {
        return nullptr;
    }
    // Music is stored compressed and streamed while it plays; short effects are decoded once.
    std::unique_ptr<engine::AudioClip> clip =
        path.ends_with(".ogg") ? engine::VorbisStream::Clip(path) : engine::LoadWav(path);
    if (!clip) {
        return nullptr;
    }
    clips.push_back(std::move(clip));
    return clips.back().get();
}

bool GameApp::LoadAuthoredData()
{
    assetsDir = options.assetsDir.empty() ? DefaultAssetsDir() : options.assetsDir;
    if (!std::filesystem::is_directory(assetsDir)) {
        return Fail("the assets folder " + assetsDir + " does not exist");
    }
    engine::Log::Info("Assets: " + assetsDir);
    // Must exist before the tuning is loaded, because the loader calls back into LoadClip, which
    // resolves its paths through it.
    resources = std::make_unique<engine::Resources>(assetsDir);
    TuningLoadResult result = LoadGameTuning(
        assetsDir, [this](const std::string& path) { return LoadClip(path); },
        ActividadScene::kBarDivisions);
    if (!result.tuning) {
        return Fail(result.error);
    }
    tuning = std::move(result.tuning);
    // Set before CheckFontTable runs, which asks LocalizationManager where the font table is.
    LocalizationManager::SetAssetsRoot(assetsDir);
    // An empty string means the font materials loaded; anything else is the message to show.
    if (const std::string error = FontMaterials::Load(assetsDir); !error.empty()) {
        return Fail(error);
    }
    return true;
}

// Checks in two steps so the message fits the cause: first the file itself, then whether it opens
// as a font. TTF_GetError holds only the latest error, so it is read straight after the attempt.
bool GameApp::CheckFont(const std::string& relativePath)
{
    const std::string path = resources->PathOf(relativePath);
    if (const std::optional<std::string> problem = engine::AssetFile::Problem(path)) {
        return Fail("cannot read the font " + path + ": " + *problem);
    }
    return resources->Font(relativePath) != nullptr ||
           Fail("cannot read the font " + path + ": " + TTF_GetError());
}

// Without the table, or without a font it names, a language's text would draw as boxes or not
// at all: that is a broken installation, like a missing Latin font.
bool GameApp::CheckFontTable()
{
    const std::string file = LocalizationManager::FontTableFile();
    auto read = FuentesIdiomasSO::Read(file);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return Fail("cannot read the font table " + file + ": " + *problem);
    }
    const FuentesIdiomasSO& table = *std::get<std::unique_ptr<FuentesIdiomasSO>>(read);
    std::vector<std::string> languages = {LocalizationManager::KeyLanguage};
    // The key language is put in front of the available ones, so it needs a font in the table as
    // well.
    languages.insert(languages.end(), LocalizationManager::AvailableLanguages.begin(),
                     LocalizationManager::AvailableLanguages.end());
    if (const std::optional<std::string> language = table.LanguageWithoutFont(languages)) {
        return Fail("the font table " + file + " names no font for the language " + *language);
    }
    // The check stops at the first font that fails, so one message is printed; a table without
    // fonts passes this step.
    const std::vector<std::string> fonts = table.Fonts();
    return std::all_of(fonts.begin(), fonts.end(),
                       [this](const std::string& font) { return CheckFont(font); });
}

void GameApp::ShowWindowIcon()
{
    // A window without it shows the desktop's generic icon, nothing worse: the game goes on.
    const char* icon = GameScenes::kIconPath;
    if (window && !engine::SvgIcon::ApplyToWindow(window->Window(), resources->PathOf(icon))) {
        engine::Log::Warning("Window: cannot draw the icon " + std::string(icon) + ": " +
                             IMG_GetError());
    }
}

bool GameApp::CheckAssets()
{
    if (!CheckFontTable()) {
        return false;
    }
    // Pictures are only parsed here, not drawn: rasterising them all would cost more than the
    // whole first frame, and the renderer reports a picture it cannot draw on its own.
    for (const std::string& asset : GameScenes::RequiredAssets()) {
        if (asset.ends_with(".ttf") || asset.ends_with(".otf")) {
            if (!CheckFont(asset)) {
                return false;
            }
            continue;
        }
        const std::string path = resources->PathOf(asset);
        if (const std::optional<std::string> problem = engine::AssetFile::Problem(path)) {
            return Fail("cannot read the picture " + path + ": " + *problem);
        }
        pugi::xml_document picture;
        const pugi::xml_parse_result parsed = picture.load_file(path.c_str());
        // Parsing alone accepts any well-formed XML, so the root name is compared too: a file
        // whose root is "html" parses but is refused here. The name must match exactly, so a
        // prefixed "svg:svg" is refused as well.
        if (!parsed || std::string_view(picture.document_element().name()) != "svg") {
            return Fail("cannot read the picture " + path + ": " +
                        (parsed ? "its root element is not svg" : parsed.description()));
        }
    }
    return true;
}

bool GameApp::OpenScript()
{
    if (options.scriptPath.empty()) {
        // Without a window to close, and with neither a script nor a time limit, nothing in the
        // loop but a signal or a quit request would end the run.
        if (options.headless && !options.seconds) {
            return Fail("a headless run needs --seconds or --script to know when to stop");
        }
        return true;
    }
    // A single dash reads the commands from standard input instead of a file.
    if (options.scriptPath == "-") {
        script = ScriptPlayer::FromStream(std::cin);
        return true;
    }
    auto loaded = ScriptPlayer::FromFile(options.scriptPath);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        return Fail(*error);
    }
    script = std::move(std::get<std::unique_ptr<ScriptPlayer>>(loaded));
    return true;
}

void GameApp::StartAudio()
{
    if (options.headless) {
        audio = std::make_unique<engine::NullAudioDevice>();
    }
    else {
        audio = engine::SdlAudioDevice::OpenOrFallback();
    }
    // A failure here is logged and the game goes on, whereas Run stops when the main log cannot be
    // opened.
    if (!options.audioLogPath.empty() && !audio->OpenLog(options.audioLogPath)) {
        engine::Log::Error("Cannot open the audio log " + options.audioLogPath);
    }
    engine::Audio::SetDevice(audio.get());
}

bool GameApp::BuildFirstScreen()
{
    // A first launch stores the install secret, the language and the default of every setting
    // (some of which the first scene only reads in its first frames): one transaction, so one
    // wait for the disk before the first frame instead of one per setting.
    const engine::PreferenceBatch firstWrites = DataManager::WriteGroup();
    // Labels translate themselves only once they follow language changes; until then the stored
    // (or requested) language is applied before anything is built, so the managers' panels and
    // the first scene are built in it.
    LocalizationManager::OnRuntimeMethodLoad();
    // Applied after the start-up language is loaded, so that a language given on the command line
    // wins.
    if (!options.language.empty()) {
        LocalizationManager::CambiarIdioma(options.language);
    }
    DataManager::StoreSettingDefaults();
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    // The write group is still open during this call, so the match kinds stored there join the
    // same transaction.
    return StartFirstScene();
}

bool GameApp::StartFirstScene()
{
    // Checked before anything is changed, so a wrong scene name leaves the stored match kinds as
    // they were.
    if (!engine->HasScene(options.scene)) {
        return Fail("there is no scene called " + options.scene);
    }
    // The kind's numeric value is the index, so the tuning's activities must be in the order of
    // ActivityKind.
    status.activity_selected = &tuning->activities[static_cast<std::size_t>(options.kind)];
    status.variant_selected = options.variant;
    status.multiplayerMode = options.multiplayer;
    if (!options.matchKinds.empty()) {
        // Every two-player kind is written, not only the requested ones: a kind in the list is
        // switched on and the rest are switched off. With one kind requested, the others are
        // stored as inactive. A requested kind that is not a two-player one has no effect here.
        for (ActivityKind kind : GameStatus::kActivities1vs1) {
            DataManager::SetActivityActiveFor1vs1(
                kind, std::ranges::find(options.matchKinds, kind) != options.matchKinds.end());
        }
    }
    engine->LoadSceneNow(options.scene);
    return true;
}

bool GameApp::Screenshot(const std::string& path)
{
    // The target and its renderer are made on the first screenshot and kept for later ones. If
    // creation fails the target stays null, so the next screenshot tries again.
    if (!offscreen) {
        std::string error;
        offscreen = engine::OffscreenTarget::Create(error);
        if (!offscreen) {
            engine::Log::Error(error);
            return false;
        }
        offscreenRenderer =
            std::make_unique<engine::Renderer>(offscreen->Sdl(), *resources, rasters.get());
        offscreenRenderer->KeepOutput();
    }
    // Draws the scene as it stands when the script command runs, which is before this turn's
    // RunFrame. It does not touch the window, so it works headless too.
    offscreenRenderer->DrawFrame(*engine);
    return offscreen->SaveScreenshot(path);
}

long long GameApp::MillisecondsSinceStart() const
{
    const auto elapsed = std::chrono::steady_clock::now() - options.startTime;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void GameApp::ReportElapsed(const std::string& what) const
{
    // Uses the window without a check, so it may be called only once the window is open.
    engine::Log::Info(what + " " + std::to_string(MillisecondsSinceStart()) +
                      " ms after start, on the " + window->RendererName() + " renderer");
}

// How long a child waits for each screen of the start-up chain, in game time and on the wall.
void GameApp::ReportSceneShown(double gameTime)
{
    const std::string& name = engine->ActiveScene().Name();
    // Only the last name is remembered: loading the same scene again logs nothing, while coming
    // back to it from another scene logs it anew.
    if (name == shownScene) {
        return;
    }
    shownScene = name;
    engine::Log::Info(
        "Scene " + name + " shown at " + engine::NumberText(gameTime, std::chars_format::fixed, 3) +
        " s of game time, " + std::to_string(MillisecondsSinceStart()) + " ms after start");
}

bool GameApp::Dump(const std::string& path)
{
    return engine::ObjectTreeDump::WriteFile(*engine, path);
}

// Runs the script commands that are due and returns the exit code if the run must end, or nothing
// if it goes on.
std::optional<int> GameApp::RunScript(double scriptTime)
{
    const ScriptPlayer::Hooks hooks{[this](const std::string& p) { return Screenshot(p); },
                                    [this](const std::string& p) { return Dump(p); },
                                    [this](bool hidden) { scriptHidden = hidden; }};
    const ScriptPlayer::Status state = script->RunDue(scriptTime, *engine, hooks);
    if (StopSignal::Received()) {
        // A signal also ends a lockstep script's input: that is no normal end.
        return 128 + StopSignal::Received();
    }
    if (state == ScriptPlayer::Status::Quit) {
        return 0;
    }
    if (state == ScriptPlayer::Status::Failed) {
        Fail(script->Error());
        return 2;
    }
    // A finished script ends only a headless run without --seconds. With --seconds the run lasts
    // until its time is up, and a window stays open for the player.
    if (options.headless && !options.seconds && script->Finished()) {
        return 0;
    }
    return std::nullopt;
}

void GameApp::FollowVisibility()
{
    // Either source is enough to pause: a window that is visible stays paused while the script
    // says hidden. The rest of the method runs only when the state changes, so sound is suspended
    // or resumed once per change.
    const bool away = scriptHidden || (events && events->Hidden());
    if (away == paused) {
        return;
    }
    paused = away;
    audio->SetSuspended(paused);
    engine::Log::Info(paused ? "Window hidden: game time and sound stopped"
                             : "Window back: game time and sound go on");
}

void GameApp::ApplyFullscreenChoice()
{
    // A fullscreen start asked for on the command line is not stored here; only the toggle keys
    // store a choice.
    if (window && (options.fullscreen || DataManager::Fullscreen())) {
        window->SetFullscreen(true);
    }
}

void GameApp::FollowFullscreenKeys()
{
    if (window && events->TakeFullscreenToggle()) {
        const bool fullscreen = !window->IsFullscreen();
        window->SetFullscreen(fullscreen);
        // Stores what the window reports after the switch, not what was asked for, so a switch
        // that did not happen is not kept.
        DataManager::SetFullscreen(window->IsFullscreen());
    }
}

void GameApp::RetryPreferenceWrites()
{
    const auto now = std::chrono::steady_clock::now();
    // At most one retry a second, though the loop calls this every turn, also while paused. The
    // steady clock keeps the spacing right when the system time is changed.
    if (now - lastPreferenceRetry >= std::chrono::seconds(1)) {
        lastPreferenceRetry = now;
        preferences->RetryPendingWrites();
    }
}

// Seconds until the scene or the script next has something due, or nothing if neither does. The
// two are measured on different clocks, so each is made relative to its own before they are
// compared.
std::optional<double> GameApp::NextTimedChange() const
{
    std::optional<double> next;
    // Game time stands still while paused, so its timers cannot come due. The script's clock runs
    // on, which lets a script bring the window back.
    if (!paused && engine::FrameDemand::EarliestTime()) {
        next = *engine::FrameDemand::EarliestTime() - engine::Time::GameTime();
    }
    if (const std::optional<double> scriptNext = script ? script->NextTime() : std::nullopt) {
        // With script time 10 and the next command at 12.5, the script needs 2.5 s. If the scene
        // gave no time, the fallback 12.5 loses to 2.5, as script time is never negative; if the
        // scene gave 1.0, that wins.
        next = std::min(next.value_or(*scriptNext), *scriptNext - scriptTime);
    }
    return next;
}

engine::FrameDecision GameApp::PresentWindowFrame(bool input)
{
    engine::FrameOutlook outlook;
    outlook.hidden = paused;
    outlook.input = input;
    outlook.nextTimedChange = NextTimedChange();
    if (paused) {
        return pacer->Decide(outlook);
    }
    engine->ReportDemand();
    // Stands for what a frame drawn now would show. It is compared with the signature of the last
    // frame drawn, which is updated only on drawing, so a change that is not drawn this turn still
    // counts as one on the next.
    const std::uint64_t signature = windowRenderer->FrameSignature(*engine);
    const bool redraw = events->TakeRedraw();
    // The window's old content is gone, so an equal signature does not mean the screen is right:
    // the frame counts as changed.
    if (redraw) {
        windowRenderer->OutputLost();
    }
    outlook.screenChanged = redraw || signature != shownSignature;
    outlook.movesOnItsOwn = engine::FrameDemand::NextFrameWanted();
    const engine::FrameDecision decision = pacer->Decide(outlook);
    if (decision.draw) {
        windowRenderer->DrawSignedFrame(*engine);
        window->Present();
        shownSignature = signature;
        ++framesDrawn;
        if (!firstSceneFrameShown) {
            firstSceneFrameShown = true;
            ReportElapsed("First scene frame shown");
        }
    }
    return decision;
}

// Waits for the next frame in one of two ways. Between running frames it sleeps here and returns
// 0. For a rest it returns the milliseconds for the event poll to wait instead, so input can end
// the rest early. With 2.3 ms left it returns 3, and with the moment already past it returns 0.
int GameApp::PaceToNextFrame(const engine::FrameDecision& decision,
                             std::chrono::steady_clock::time_point frameStart)
{
    using Clock = std::chrono::steady_clock;
    // Counted from the start of the frame, so the work done since is part of the period: with 16
    // ms decided and 10 ms used, 6 ms of sleep remain.
    const Clock::time_point next =
        frameStart + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(decision.seconds));
    if (!decision.rest) {
        std::this_thread::sleep_until(next);
        return 0;
    }
    // Rounded up: a wake a moment early would find nothing due and rest again at once.
    return std::max(0,
                    static_cast<int>(
                        std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count()));
}

int GameApp::Loop()
{
    if (window) {
        windowRenderer =
            std::make_unique<engine::Renderer>(window->Sdl(), *resources, rasters.get());
        // A resize to a new scale is not held up by rasterising every picture again; the cores
        // left besides the one that draws, up to four.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        // The core count may be reported as 0 when unknown; the clamp then still gives one worker.
        // Eight cores give 7, cut to 4.
        windowRenderer->RasteriseOffTheFrame(std::clamp(cores - 1, 1, 4));
        windowRenderer->KeepOutput();
        pacer = std::make_unique<engine::FramePacer>(window->RefreshPeriod(), window->HasVsync());
        engine::Log::Info("Window: frames paced to " +
                          std::to_string(std::lround(1 / pacer->RefreshPeriod())) + " Hz by " +
                          (window->HasVsync() ? "vsync" : "sleeping"));
    }
    using Clock = std::chrono::steady_clock;
    // When the current frame began, and what the last one decided about the next.
    Clock::time_point frameStart = Clock::now();
    engine::FrameDecision decision;
    while (true) {
        if (StopSignal::Received()) {
            return 128 + StopSignal::Received();
        }
        // Script time is a running sum and may land a hair under the limit, hence the small
        // tolerance. Headless with a dt of 0.25 and one second asked for, four frames run and the
        // fifth check returns.
        if (options.seconds && scriptTime >= *options.seconds - 1e-9) {
            return 0;
        }
        // Begins the frame's input before the event poll and the script, the two steps that can
        // act on it.
        engine::Input::BeginFrame();
        // A headless run never waits: it goes through its fixed steps as fast as it can.
        const int waitMs = window ? PaceToNextFrame(decision, frameStart) : 0;
        // Taken before FollowVisibility can change it, so the turn on which the window comes back
        // can be recognised below.
        const bool wasPaused = paused;
        if (platform->QuitRequested() || (events && !events->Poll(waitMs))) {
            return 0;
        }
        // Comes before FollowVisibility, so a script's hide or show command takes effect in the
        // same turn.
        if (script) {
            if (const std::optional<int> exitCode = RunScript(scriptTime)) {
                return *exitCode;
            }
        }
        FollowVisibility();
        FollowFullscreenKeys();
        float dt = options.dt;
        if (window) {
            const Clock::time_point now = Clock::now();
            // A rest is time the game lives through; a frame that took long is not.
            const double longest = decision.rest ? engine::FramePacer::kMaxRest + 0.1 : 0.1;
            // The decision is still the one made at the end of the previous turn. After an
            // ordinary frame that stalled for 0.5 s the game moves on by only 0.1 s; after a rest
            // the limit is higher by the longest rest allowed.
            dt = static_cast<float>(
                std::min(longest, std::chrono::duration<double>(now - frameStart).count()));
            frameStart = now;
        }
        // Added before dt is zeroed for a hidden window, so the script and the --seconds limit
        // keep counting while game time stands still.
        scriptTime += dt;
        RetryPreferenceWrites();
        // On the turn the window comes back, paused is already false, so only wasPaused keeps the
        // hidden time out; the game then runs one frame with a dt of 0. A headless run keeps its
        // fixed step.
        if (window && (paused || wasPaused)) {
            // The time since the last look was spent hidden.
            dt = 0;
        }
        if (!paused) {
            engine->RunFrame(dt);
        }
        if (window) {
            // Kept for the next turn, where it sets both the wait and the limit on dt.
            decision = PresentWindowFrame(events->Arrived());
        }
        ReportSceneShown(engine::Time::GameTime());
    }
}
