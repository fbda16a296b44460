// The controller of the scene "ActivitySelector": lists the activity kinds as cards in a vertical
// scroll view, keeps one card and variant selected in one-player mode (written to GameStatus at
// once), shows each eligible kind's two-player toggle in two-player mode, starts the chosen
// activity or the match through the curtains, and goes back to the menu with its back button or
// the Escape key. It remembers, through DataManager, the last started card and variant and where
// the list was scrolled, and restores them on the next visit.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/scroll_rect_ex.h"
#include "engine/text_label.h"
#include "engine/vertical_layout_group.h"
#include "exercises/activity_kind.h"

#include <vector>

class ActivityInMenu;
class GameStatus;
class StartButtonUI;

class ActivitySelectorManager : public engine::Component {
public:
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kVersusScene = "1VS1";

    GameStatus* gameStatusSO = nullptr;
    StartButtonUI* startButtonUI = nullptr;
    // The cards, in the order of activitiesContainer's children; every loop runs in this order.
    std::vector<ActivityInMenu*> activitiesList;
    engine::GameObject* activitiesContainer = nullptr;
    // Stacks the cards shown, so those hidden in two-player mode leave no gap.
    engine::VerticalLayoutGroup* activitiesLayout = nullptr;
    // Swallows every touch while it is active.
    engine::GameObject* inputBlocker = nullptr;
    ActivityInMenu* currentActivityInMenu = nullptr;
    engine::ScrollRectEx* verticalScrollRect = nullptr;
    // The titles of the two modes; exactly one is enabled.
    engine::TextLabel* singlePlayerText = nullptr;
    engine::TextLabel* multiplayerText = nullptr;
    engine::Color selectedColor;
    engine::Color unselectedColor;

    // The live manager, or none outside the scene.
    static ActivitySelectorManager* Instance() { return s_instance; }

    void SelectActivity(ActivityInMenu* selectedActivity);
    // Selects the card and variant last started, when a card has that kind.
    void SetAsSelectedLastSelectedActivity();
    bool IsAtLeastOneActivitySelectedIn1vs1() const;
    void B_StartPressed();
    void B_BackToMenu();
    void SetInputBlocker(bool status);
    void LoadScrollsPos();
    void SaveScrollPos();

protected:
    void Awake() override;
    void Start() override;
    // Only the Escape test.
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpMode();
    // What a visit after the first starts with: the stored scroll position and, in one-player
    // mode, the last started card.
    void RestoreLastVisit();
    void FirstTimeAnim();
    // Stores what the next visit restores, then leaves for the activity through the curtains.
    engine::Routine C_TransitionToActivity(ActivityKind selectedActivityKind);
    engine::Routine C_TransitionToActivity1vs1();

    static inline ActivitySelectorManager* s_instance = nullptr;
};
