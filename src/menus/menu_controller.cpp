/*
 * Starts the menu music, turns the two entries into a scene change and maps Escape onto the open
 * panels. Both entries take the same path: CanLeave may refuse, otherwise the mode is written to
 * the shared GameStatus before LoadActivitySelector asks for the next scene.
 */
#include "menus/menu_controller.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform_services.h"
#include "exercises/game_status.h"
#include "localization/language_panel_controller.h"
#include "menus/progress_page.h"
#include "menus/settings_menu_controller.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"
#include "services/analytics_manager.h"
#include "services/overlay_panels.h"

void MenuController::Start()
{
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    AnalyticsManager::SendEnterScene(GameAnalyticScene::home);
}

void MenuController::Update()
{
    // While the curtains are active the key is ignored, so it cannot close a panel or quit in the
    // middle of a transition.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
        !CurtainsManager::AreCurtainsCurrentlyActive()) {
        Back();
    }
}

void MenuController::Back()
{
    // One press closes one panel, and the order of the tests decides which. Credits are opened
    // from settings, so they are tested first; otherwise settings would close underneath them.
    if (OverlayPanels::CloseTopmost()) {
        return;
    }
    if (progressPage && progressPage->IsOpen()) {
        progressPage->B_CloseProgress();
    }
    else if (languagePanelController && languagePanelController->bLanguagePanelOpen) {
        languagePanelController->B_CloseLanguagePanel();
    }
    else if (settingsMenuController && settingsMenuController->AreCreditsPanelOpen()) {
        settingsMenuController->B_CloseCredits();
    }
    else if (settingsMenuController && settingsMenuController->bSettingsPanelOpen) {
        settingsMenuController->B_CloseSettings();
    }
    else {
        engine::PlatformServices::Get().Quit();
    }
}

bool MenuController::CanLeave()
{
    return CurtainsManager::CanLoadScene(GetEngine(), kSelectorScene);
}

void MenuController::B_1Player()
{
    // Checked before anything else, so a refused tap leaves the mode unchanged and plays no sound.
    if (!CanLeave()) {
        return;
    }
    AudioManager::PlayButtonForwardEffect();
    gameStatus->multiplayerMode = false;
    LoadActivitySelector();
    AnalyticsManager::SendAction(GameAnalyticScene::home, "1Player");
}

void MenuController::B_1vs1Player()
{
    if (!CanLeave()) {
        return;
    }
    AudioManager::PlayButtonForwardEffect();
    gameStatus->multiplayerMode = true;
    AnalyticsManager::SendAction(GameAnalyticScene::home, "1vs1Player");
    LoadActivitySelector();
}

void MenuController::LoadActivitySelector()
{
    // Without a curtains instance the scene is loaded directly, with no transition, so the entry
    // still works.
    if (!CurtainsManager::Instance()) {
        engine::Log::Error("Curtains isntace is null");
        GetEngine().LoadScene(kSelectorScene);
        return;
    }
    CurtainsManager::LoadScene(GetEngine(), kSelectorScene, TypeOfCourtains::RIGHT_LEFT, 0.5f);
}
