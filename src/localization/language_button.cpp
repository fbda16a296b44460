/*
 * Forwards the press to the panel; without a panel or a language nothing happens.
 */
#include "localization/language_button.h"

#include "localization/language_panel_controller.h"
#include "localization/language_so.h"

void LanguageButton::B_SelectLang()
{
    if (panelController && languageSO) {
        panelController->SelectLanguage(languageSO->langCode);
    }
}
