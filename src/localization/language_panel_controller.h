// The language panel: opens and closes with its fade, shows the flag of the current language on
// the button that opens it, and changes the language when a flag is chosen.
#pragma once

#include "engine/component.h"

#include <string>

namespace engine {
class Animator;
class Image;
} // namespace engine

class AudioEffectSO;
struct LanguageListSO;

class LanguagePanelController : public engine::Component {
public:
    engine::Image* currentFlagImage = nullptr;
    // With the states "FadeIn" and "FadeOut".
    engine::Animator* m_animator = nullptr;
    const LanguageListSO* languageListSO = nullptr;
    bool bLanguagePanelOpen = false;
    const AudioEffectSO* onShowEffect = nullptr;
    const AudioEffectSO* onHideEffect = nullptr;

    // Shows the current language's flag; a language the list lacks leaves the picture as it is.
    void UpdateFlagSymbol();
    void B_OpenLanguagePanel();
    // Also the main menu's way to close the panel on Escape.
    void B_CloseLanguagePanel();
    // Changes the language and closes the panel, without the panel's hide sound.
    void SelectLanguage(const std::string& lang);

protected:
    void OnEnable() override;

private:
    void PlayPanelState(const char* state);
};
