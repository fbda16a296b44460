// One flag of the language panel: a tap chooses its language through the panel.
#pragma once

#include "engine/component.h"

class LanguagePanelController;
struct LanguageSO;

class LanguageButton : public engine::Component {
public:
    LanguagePanelController* panelController = nullptr;
    const LanguageSO* languageSO = nullptr;

    // Bound to the button's press.
    void B_SelectLang();
};
