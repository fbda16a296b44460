// The language panel: it opens and closes with its sounds, shows the current language's flag on
// the button that opens it, and changes the language when one of its flags is chosen.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/image.h"

#include <string>

class AudioEffectSO;
struct LanguageListSO;

class LanguagePanelController : public engine::Component {
public:
    engine::Image* currentFlagImage = nullptr;
    engine::Animator* m_animator = nullptr;
    const LanguageListSO* languageListSO = nullptr;
    bool bLanguagePanelOpen = false;
    const AudioEffectSO* onShowEffect = nullptr;
    const AudioEffectSO* onHideEffect = nullptr;

    // Shows the current language's flag; a language without an entry keeps the picture shown.
    void UpdateFlagSymbol();
    void B_OpenLanguagePanel();
    void B_CloseLanguagePanel();
    // Changes and stores the language and closes the panel, without the closing sound: the
    // click of the choice is enough.
    void SelectLanguage(const std::string& lang);

protected:
    void OnEnable() override;

private:
    void PlayOnAnimator(const char* state);
};
