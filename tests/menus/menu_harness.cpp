/*
 * Builds the game around test doubles and drives it frame by frame for the menu tests. The
 * constructor installs the store, loads the tuning, creates the managers and registers the scenes;
 * Load then opens one, and Tap, Hold and Key run the frames that deliver their own input.
 * DataManager and LocalizationManager hold static state, so the destructor resets both and two
 * harnesses should not be alive at once.
 */
#include "menu_harness.h"

#include "activity_scene/actividad_scene.h"
#include "app/game_scenes.h"
#include "data/data_manager.h"
#include "exercises/tuning_loader.h"
#include "localization/language_panel_controller.h"
#include "localization/localization_manager.h"
#include "menus/menu_controller.h"
#include "menus/settings_menu_controller.h"

#include <gtest/gtest.h>

#include <cstdlib>

MenuHarness::MenuHarness(engine::PreferenceStore& store)
{
    // The store belongs to the caller and has to outlive the harness, whose destructor detaches
    // it.
    DataManager::SetStore(&store);
    LocalizationManager::ResetForTests();
    platform.SetVersionText("1.2.3");
    TuningLoadResult loaded = LoadGameTuning(
        FS_SOURCE_ASSETS,
        [this](const std::string& path) {
            auto clip = std::make_unique<engine::AudioClip>();
            clip->name = path;
            clip->samples.assign(4800, 0.0f);
            // The loader gets a raw pointer, so clips keeps the ownership. Growing the vector
            // moves the unique_ptrs, not the clips they point at.
            clips.push_back(std::move(clip));
            return clips.back().get();
        },
        ActividadScene::kBarDivisions);
    if (!loaded.tuning) {
        // A constructor has no result to report failure with, and the lines below need the tuning,
        // so the run ends once the loader's error is recorded.
        ADD_FAILURE() << loaded.error;
        std::abort();
    }
    tuning = std::move(loaded.tuning);
    // Points into the tuning this harness owns, so it is valid only as long as that tuning is.
    status.activity_selected =
        &tuning->activities[static_cast<std::size_t>(ActivityKind::SUMA_Y_RESTA)];
    LocalizationManager::OnRuntimeMethodLoad();
    engine = std::make_unique<engine::Engine>();
    GameScenes::CreateManagers(*engine, *tuning);
    GameScenes::Register(*engine, *tuning, status);
}

MenuHarness::~MenuHarness()
{
    // The engine goes first, while the store and the language state its objects may use are still
    // in place.
    engine.reset();
    LocalizationManager::ResetForTests();
    DataManager::SetStore(nullptr);
}

void MenuHarness::Load(const std::string& scene)
{
    engine->LoadSceneNow(scene);
    Frames(1);
}

void MenuHarness::AddSelectorStandIn()
{
    engine->RegisterScene(MenuController::kSelectorScene, [](engine::Scene&) {});
}

MenuController& MenuHarness::Menu()
{
    return *Find("MenuController")->GetComponent<MenuController>();
}

SettingsMenuController& MenuHarness::Settings()
{
    return *Find("settingsMenuController")->GetComponent<SettingsMenuController>();
}

LanguagePanelController& MenuHarness::Languages()
{
    return *Find("languagePanelController")->GetComponent<LanguagePanelController>();
}

void MenuHarness::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        engine::Input::BeginFrame();
        engine->RunFrame(kDt);
    }
}

void MenuHarness::RunFor(double seconds)
{
    // Adding 0.5 rounds to the nearest frame: 0.15 s gives 9 frames and 2.5 s gives 150.
    Frames(static_cast<int>(seconds / kDt + 0.5));
}

void MenuHarness::Tap(const std::string& path)
{
    engine::GameObject* object = engine->Find(path);
    // A missing object fails the test but returns from Tap alone; the test's body goes on.
    ASSERT_NE(object, nullptr) << path;
    const engine::Vector2 centre = object->Transform().WorldRect().Center();
    engine::Input::QueuePointer(engine::PointerAction::Down, centre);
    Frames(1);
    engine::Input::QueuePointer(engine::PointerAction::Up, centre);
    Frames(1);
}

void MenuHarness::Hold(const std::string& path, double seconds)
{
    engine::GameObject* object = engine->Find(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::Vector2 centre = object->Transform().WorldRect().Center();
    engine::Input::QueuePointer(engine::PointerAction::Down, centre);
    // The press arrives with the first of these frames, so 2.1 s means 126 frames with the pointer
    // down before the release is queued.
    RunFor(seconds);
    engine::Input::QueuePointer(engine::PointerAction::Up, centre);
    Frames(1);
}

void MenuHarness::Key(engine::KeyCode key)
{
    // The key is pressed after BeginFrame and before RunFrame, so the press belongs to the frame
    // about to run.
    engine::Input::BeginFrame();
    engine::Input::PressKey(key);
    engine->RunFrame(kDt);
    engine::Input::BeginFrame();
    engine::Input::ReleaseKey(key);
    engine->RunFrame(kDt);
}

std::vector<std::string> MenuHarness::EventNames() const
{
    std::vector<std::string> names;
    for (const engine::AnalyticsEvent& event : analytics.Events()) {
        names.push_back(event.name);
    }
    return names;
}

int MenuHarness::AudioCount(const std::string& what) const
{
    int count = 0;
    for (const engine::AudioPlayRecord& record : audio.Records()) {
        count += record.what == what ? 1 : 0;
    }
    return count;
}
