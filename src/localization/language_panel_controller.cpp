/*
 * Plays the panel's animator states with their sounds and sets bLanguagePanelOpen to match. The
 * flag follows the manager's current language and is refreshed on enabling and after each choice.
 * The image, the list and the animator may each be null, and the step that needs them is then
 * skipped.
 */
#include "localization/language_panel_controller.h"

#include "localization/language_list_so.h"
#include "localization/localization_manager.h"
#include "presentation/audio_manager.h"

void LanguagePanelController::OnEnable()
{
    UpdateFlagSymbol();
}

void LanguagePanelController::UpdateFlagSymbol()
{
    if (!currentFlagImage || !languageListSO) {
        return;
    }
    if (const LanguageSO* language =
            languageListSO->GetLanguageSOFromCode(LocalizationManager::Language())) {
        currentFlagImage->SetSprite(language->langFlagSprite);
    }
}

void LanguagePanelController::B_OpenLanguagePanel()
{
    PlayOnAnimator("FadeIn");
    AudioManager::PlayButtonForwardEffect();
    AudioManager::PlayEffect(onShowEffect);
    bLanguagePanelOpen = true;
}

void LanguagePanelController::B_CloseLanguagePanel()
{
    PlayOnAnimator("FadeOut");
    AudioManager::PlayButtonBackEffect();
    AudioManager::PlayEffect(onHideEffect);
    bLanguagePanelOpen = false;
}

void LanguagePanelController::SelectLanguage(const std::string& lang)
{
    AudioManager::PlayButtonForwardEffect();
    LocalizationManager::CambiarIdioma(lang);
    // Reads the manager's language, so it has to follow CambiarIdioma; before it, the old flag
    // would be set again.
    UpdateFlagSymbol();
    PlayOnAnimator("FadeOut");
    bLanguagePanelOpen = false;
}

void LanguagePanelController::PlayOnAnimator(const char* state)
{
    if (m_animator) {
        m_animator->Play(state);
    }
}
