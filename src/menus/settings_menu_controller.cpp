/*
 * Copies the stored settings into the panel's pictures when it is enabled, then handles its
 * buttons. A switch negates the value it reads, stores it, redraws its picture, clicks and reports
 * the new state to analytics. The two audio switches must first get past a shared press timer,
 * which Update feeds, while the three check marks go through ToggleCheck. An image or animator
 * left null is skipped, so a switch still stores its setting without its picture.
 */
#include "menus/settings_menu_controller.h"

#include "data/data_manager.h"
#include "engine/log.h"
#include "engine/platform_services.h"
#include "engine/time.h"
#include "presentation/audio_manager.h"
#include "services/analytics_manager.h"
#include "services/ask_review_manager.h"
#include "services/corvantile_game_static.h"

namespace {

std::string OnOff(bool state)
{
    // Forms the end of the action names, as in "settings_music_on", so changing these words
    // changes what analytics receives.
    return state ? "on" : "off";
}

void ShowIfPresent(engine::Image* image, bool shown)
{
    if (image) {
        image->SetEnabled(shown);
    }
}

void SpriteIfPresent(engine::Image* image, const std::string& sprite)
{
    if (image) {
        image->SetSprite(sprite);
    }
}

void SendHomeAction(const std::string& name)
{
    AnalyticsManager::SendAction(GameAnalyticScene::home, name);
}

} // namespace

void SettingsMenuController::OnEnable()
{
    // Read again at each enabling, so a setting changed elsewhere while the panel was off is shown
    // correctly. These calls only draw; they store nothing.
    SetFlickerOnOffUI(DataManager::ReduceLightFlicker());
    SetShowTutorialsOnOffUI(DataManager::ShowTutorials());
    SetTimerOnOffUI(DataManager::ShowActivityTimer());
    SetMuiscOnOffUI(AudioManager::Music());
    SetSoundEffectsOnOffUI(AudioManager::SoundEffects());
}

void SettingsMenuController::Update()
{
    // Seconds since the last accepted audio press. The count starts at 0, so a press within the
    // first audioButtonCD seconds is refused as well.
    currentAudioButtonCD += engine::Time::DeltaTime();
}

void SettingsMenuController::PlayOn(engine::Animator* animator, const char* state)
{
    if (animator) {
        animator->Play(state);
    }
}

void SettingsMenuController::B_OpenSettings()
{
    // With no effect set, PlayEffect logs a warning and returns, and the panel opens all the same.
    AudioManager::PlayEffect(onShowEffect);
    AudioManager::PlayButtonForwardEffect();
    // The flag changes at the press, without waiting for the fade to end.
    bSettingsPanelOpen = true;
    PlayOn(m_animator, "FadeIn");
}

void SettingsMenuController::B_CloseSettings()
{
    AudioManager::PlayEffect(onHideEffect);
    AudioManager::PlayButtonBackEffect();
    bSettingsPanelOpen = false;
    PlayOn(m_animator, "FadeOut");
}

bool SettingsMenuController::TakeAudioPress()
{
    // With the default of 0.2, a press 0.15 s after an accepted one is refused and one at 0.25 s
    // is taken. A refused press leaves the count running, so repeated taps do not prolong the
    // wait.
    if (currentAudioButtonCD <= audioButtonCD) {
        return false;
    }
    currentAudioButtonCD = 0;
    return true;
}

void SettingsMenuController::B_MusicToggle()
{
    if (!TakeAudioPress()) {
        return;
    }
    const bool newState = !AudioManager::Music();
    AudioManager::SetMusic(newState);
    SetMuiscOnOffUI(newState);
    AudioManager::PlayButtonForwardEffect();
    SendHomeAction("settings_music_" + OnOff(newState));
}

void SettingsMenuController::B_SoundEffectsToggle()
{
    if (!TakeAudioPress()) {
        return;
    }
    const bool newState = !AudioManager::SoundEffects();
    AudioManager::SetSoundEffects(newState);
    SetSoundEffectsOnOffUI(newState);
    // After the change, so switching the effects off makes no click.
    AudioManager::PlayButtonForwardEffect();
    SendHomeAction("settings_soundEffect_" + OnOff(newState));
}

// The caller passes the static functions that read and store one setting, the method that draws it
// and the start of the action name. With the timer switched on, a press stores false, hides the
// check mark and sends "settings_timer_off".
void SettingsMenuController::ToggleCheck(bool (*read)(), void (*store)(bool),
                                         void (SettingsMenuController::*show)(bool),
                                         const char* action)
{
    const bool newState = !read();
    store(newState);
    AudioManager::PlayButtonForwardEffect();
    (this->*show)(newState);
    SendHomeAction(action + OnOff(newState));
}

void SettingsMenuController::B_LightFlickerToggle()
{
    ToggleCheck(DataManager::ReduceLightFlicker, DataManager::SetReduceLightFlicker,
                &SettingsMenuController::SetFlickerOnOffUI, "settings_reduceFlicker_");
}

void SettingsMenuController::B_ShowTutorialsToggle()
{
    ToggleCheck(DataManager::ShowTutorials, DataManager::SetShowTutorials,
                &SettingsMenuController::SetShowTutorialsOnOffUI, "settings_tutorial_");
}

void SettingsMenuController::B_ShowTimerToggle()
{
    ToggleCheck(DataManager::ShowActivityTimer, DataManager::SetShowActivityTimer,
                &SettingsMenuController::SetTimerOnOffUI, "settings_timer_");
}

void SettingsMenuController::SetMuiscOnOffUI(bool newState)
{
    SpriteIfPresent(musicImage, newState ? musicOn : musicOff);
}

void SettingsMenuController::SetSoundEffectsOnOffUI(bool newState)
{
    SpriteIfPresent(effectImage, newState ? effectsOn : effectsOff);
}

void SettingsMenuController::SetFlickerOnOffUI(bool newState)
{
    ShowIfPresent(flickerLightCheckImage, newState);
}

void SettingsMenuController::SetShowTutorialsOnOffUI(bool newState)
{
    ShowIfPresent(showTutorialsCheckImage, newState);
}

void SettingsMenuController::SetTimerOnOffUI(bool newState)
{
    ShowIfPresent(timerCheckImage, newState);
}

void SettingsMenuController::B_OpenCredits()
{
    PlayOn(creditsPanelAnimator, "FadeIn");
    AudioManager::PlayButtonForwardEffect();
}

void SettingsMenuController::B_CloseCredits()
{
    PlayOn(creditsPanelAnimator, "FadeOut");
    AudioManager::PlayButtonBackEffect();
}

bool SettingsMenuController::AreCreditsPanelOpen() const
{
    // No separate flag is kept: the answer follows the layer, so it changes when the animation
    // switches the layer rather than at the press. Without a layer it is false.
    return creditsPanelCanvas && creditsPanelCanvas->Enabled();
}

void SettingsMenuController::B_Review()
{
    AskReviewManager* review = AskReviewManager::Instance();
    if (!review) {
        engine::Log::Warning("AskReviewManager.Instance is null");
        return;
    }
    // Reported only once the manager is known to exist, so a press that opens no page sends no
    // action.
    SendHomeAction("settings_review");
    AudioManager::PlayButtonForwardEffect();
    review->GoToReviewPage();
}

void SettingsMenuController::B_MoreGames()
{
    AudioManager::PlayButtonForwardEffect();
    SendHomeAction("settings_moregames");
    engine::PlatformServices::Get().OpenUrl(CorvantileGameStatic::androidMoreGamesURL);
}
