#include "app/game_app.h"

#include "activity_scene/actividad_scene.h"
#include "app/game_scenes.h"
#include "app/stop_signal.h"
#include "data/data_manager.h"
#include "data/decimal_separator.h"
#include "engine/analytics.h"
#include "engine/asset_file.h"
#include "engine/audio.h"
#include "engine/data_directory.h"
#include "engine/input.h"
#include "engine/jsonl_analytics_log.h"
#include "engine/log.h"
#include "engine/null_audio_device.h"
#include "engine/object_tree_dump.h"
#include "engine/offscreen_target.h"
#include "engine/platform_events.h"
#include "engine/platform_services.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sdl_audio_device.h"
#include "engine/sdl_platform.h"
#include "engine/seeded_random_source.h"
#include "engine/sqlite_preference_store.h"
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
#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

double WallClockSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string DefaultAssetsDir()
{
    // An installed game keeps its data beside the binary; a build runs from the source tree.
    const char* base = SDL_GetBasePath();
    if (base) {
        std::filesystem::path installed =
            std::filesystem::path(base) / "../share/fraction-sprint/assets";
        SDL_free(const_cast<char*>(base));
        if (std::filesystem::exists(installed / "Tuning")) {
            return installed.lexically_normal().string();
        }
    }
    return FS_SOURCE_ASSETS;
}

} // namespace

GameApp::GameApp(CommandLine options) : options(std::move(options)) {}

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

bool GameApp::Fail(const std::string& message)
{
    std::fprintf(stderr, "fraction-sprint: %s\n", message.c_str());
    return false;
}

int GameApp::Run()
{
    StopSignal::Install();
    if (options.verbose) {
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }
    if (!options.logPath.empty() && !engine::Log::OpenFile(options.logPath)) {
        Fail("cannot open the log file " + options.logPath);
        return 2;
    }
    const bool ready = StartSdl() && OpenDisplay() && OpenData() && LoadAuthoredData() &&
                       CheckAssets() && OpenScript();
    if (!ready) {
        return 2;
    }
    StartAudio();
    if (!BuildFirstScreen()) {
        return 2;
    }
    const int exitCode = Loop();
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
    if (options.headless) {
        return true;
    }
    // Without a display server SDL's probing prints its own noise before failing; say it
    // plainly instead.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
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
    window->ShowColor(engine::Renderer::kDefaultClearColor);
    ReportElapsed("First frame shown");
    return true;
}

bool GameApp::OpenData()
{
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
    return true;
}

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
    resources = std::make_unique<engine::Resources>(assetsDir);
    TuningLoadResult result = LoadGameTuning(
        assetsDir, [this](const std::string& path) { return LoadClip(path); },
        ActividadScene::kBarDivisions);
    if (!result.tuning) {
        return Fail(result.error);
    }
    tuning = std::move(result.tuning);
    LocalizationManager::SetAssetsRoot(assetsDir);
    if (const std::string error = FontMaterials::Load(assetsDir); !error.empty()) {
        return Fail(error);
    }
    return true;
}

bool GameApp::CheckFont(const std::string& relativePath)
{
    const std::string path = resources->PathOf(relativePath);
    if (const std::optional<std::string> problem = engine::AssetFile::Problem(path)) {
        return Fail("cannot read the font " + path + ": " + *problem);
    }
    return resources->Font(relativePath, 32) != nullptr ||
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
    languages.insert(languages.end(), LocalizationManager::AvailableLanguages.begin(),
                     LocalizationManager::AvailableLanguages.end());
    if (const std::optional<std::string> language = table.LanguageWithoutFont(languages)) {
        return Fail("the font table " + file + " names no font for the language " + *language);
    }
    const std::vector<std::string> fonts = table.Fonts();
    return std::all_of(fonts.begin(), fonts.end(),
                       [this](const std::string& font) { return CheckFont(font); });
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
        if (options.headless && !options.seconds) {
            return Fail("a headless run needs --seconds or --script to know when to stop");
        }
        return true;
    }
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
    if (!options.language.empty()) {
        LocalizationManager::CambiarIdioma(options.language);
    }
    DataManager::StoreSettingDefaults();
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
    return StartFirstScene();
}

bool GameApp::StartFirstScene()
{
    if (!engine->HasScene(options.scene)) {
        return Fail("there is no scene called " + options.scene);
    }
    status.activity_selected = &tuning->activities[static_cast<std::size_t>(options.kind)];
    status.variant_selected = options.variant;
    status.multiplayerMode = options.multiplayer;
    if (!options.matchKinds.empty()) {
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
    if (!offscreen) {
        std::string error;
        offscreen = engine::OffscreenTarget::Create(error);
        if (!offscreen) {
            engine::Log::Error(error);
            return false;
        }
        offscreenRenderer = std::make_unique<engine::Renderer>(offscreen->Sdl(), *resources);
    }
    offscreenRenderer->DrawFrame(*engine);
    return offscreen->SaveScreenshot(path);
}

void GameApp::ReportElapsed(const std::string& what) const
{
    const auto elapsed = std::chrono::steady_clock::now() - options.startTime;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    engine::Log::Info(what + " " + std::to_string(ms) + " ms after start, on the " +
                      window->RendererName() + " renderer");
}

bool GameApp::Dump(const std::string& path)
{
    return engine::ObjectTreeDump::WriteFile(*engine, path);
}

std::optional<int> GameApp::RunScript(double gameTime)
{
    const ScriptPlayer::Hooks hooks{[this](const std::string& p) { return Screenshot(p); },
                                    [this](const std::string& p) { return Dump(p); }};
    const ScriptPlayer::Status state = script->RunDue(gameTime, *engine, hooks);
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
    if (options.headless && !options.seconds && script->Finished()) {
        return 0;
    }
    return std::nullopt;
}

void GameApp::RetryPreferenceWrites()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPreferenceRetry >= std::chrono::seconds(1)) {
        lastPreferenceRetry = now;
        preferences->RetryPendingWrites();
    }
}

int GameApp::Loop()
{
    if (window) {
        windowRenderer = std::make_unique<engine::Renderer>(window->Sdl(), *resources);
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double gameTime = 0;
    while (true) {
        if (StopSignal::Received()) {
            return 128 + StopSignal::Received();
        }
        if (options.seconds && gameTime >= *options.seconds - 1e-9) {
            return 0;
        }
        engine::Input::BeginFrame();
        if (platform->QuitRequested() || (events && !events->Poll())) {
            return 0;
        }
        if (script) {
            if (const std::optional<int> exitCode = RunScript(gameTime)) {
                return *exitCode;
            }
        }
        float dt = options.dt;
        if (window) {
            const Clock::time_point now = Clock::now();
            dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        engine->RunFrame(dt);
        gameTime = engine::Time::GameTime() + dt;
        RetryPreferenceWrites();
        if (window) {
            windowRenderer->DrawFrame(*engine);
            window->Present();
            if (!firstSceneFrameShown) {
                firstSceneFrameShown = true;
                ReportElapsed("First scene frame shown");
            }
        }
    }
}
