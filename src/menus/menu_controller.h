// The controller of the scene "Menu": the one-player and two-player entries, which lead to the
// activity selector in the matching mode, and the back key, which closes the topmost open panel
// (the grown-ups' gate, the progress page, language, then credits, then settings) and quits the
// app when none is open.
#pragma once

#include "engine/component.h"

class GameStatus;
class LanguagePanelController;
class ProgressPage;
class SettingsMenuController;

class MenuController : public engine::Component {
public:
    static constexpr const char* kSelectorScene = "ActivitySelector";

    GameStatus* gameStatus = nullptr;
    LanguagePanelController* languagePanelController = nullptr;
    SettingsMenuController* settingsMenuController = nullptr;
    ProgressPage* progressPage = nullptr;

    void B_1Player();
    void B_1vs1Player();
    void LoadActivitySelector();

protected:
    void Start() override;
    void Update() override;

private:
    // Whether the selector can be opened now; a refused tap then does nothing at all.
    bool CanLeave();
    void Back();
};
