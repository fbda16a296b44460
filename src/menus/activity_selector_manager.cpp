#include "menus/activity_selector_manager.h"

#include "activity_scene/actividad_scene.h"
#include "data/data_manager.h"
#include "engine/input.h"
#include "exercises/activity_so.h"
#include "exercises/game_status.h"
#include "menus/activity_in_menu.h"
#include "menus/start_button_ui.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"

namespace {

constexpr float kCurtainPause = 0.5f;

} // namespace

void ActivitySelectorManager::Awake()
{
    s_instance = this;
    activitiesList.clear();
    for (const auto& child : activitiesContainer->Children()) {
        if (auto* card = child->GetComponent<ActivityInMenu>()) {
            activitiesList.push_back(card);
        }
    }
}

void ActivitySelectorManager::OnDestroy()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void ActivitySelectorManager::Start()
{
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    SetUpMode();
    startButtonUI->bPingPongActive = true;
    if (DataManager::HasSeenSelectorIntro()) {
        RestoreLastVisit();
    }
    else {
        DataManager::SetHasSeenSelectorIntro(true);
        FirstTimeAnim();
    }
}

void ActivitySelectorManager::SetUpMode()
{
    const bool multiplayer = gameStatusSO->multiplayerMode;
    singlePlayerText->SetEnabled(!multiplayer);
    multiplayerText->SetEnabled(multiplayer);
    for (ActivityInMenu* card : activitiesList) {
        if (!multiplayer) {
            card->SetForSinglePlayerMode();
        }
        else if (card->activitySO->canBePlayedInMultiplayer) {
            card->SetForMultiplayerMode();
        }
        else {
            card->Owner().SetActive(false);
        }
    }
    // The scroll position is restored against the list as it is now shown.
    activitiesLayout->Arrange();
}

void ActivitySelectorManager::RestoreLastVisit()
{
    LoadScrollsPos();
    if (!gameStatusSO->multiplayerMode) {
        SetAsSelectedLastSelectedActivity();
    }
}

// The first visit's introduction (the list scrolling up and the cards lighting one by one) is
// not built yet: until it is, the first visit starts like any other.
void ActivitySelectorManager::FirstTimeAnim()
{
    RestoreLastVisit();
}

void ActivitySelectorManager::SetAsSelectedLastSelectedActivity()
{
    const std::string last = DataManager::GetLastPlayedActivity();
    for (ActivityInMenu* card : activitiesList) {
        card->SetForSinglePlayerMode();
        if (DataManager::GetActivityIdFromKind(card->activitySO->activity_type) == last) {
            card->selectedVariant = DataManager::LastActivityVariantPlayed();
            SelectActivity(card);
            return;
        }
    }
}

void ActivitySelectorManager::SelectActivity(ActivityInMenu* selectedActivity)
{
    for (ActivityInMenu* card : activitiesList) {
        card->DeselectVariantsUI(unselectedColor);
    }
    gameStatusSO->activity_selected = selectedActivity->activitySO;
    gameStatusSO->variant_selected = selectedActivity->selectedVariant;
    currentActivityInMenu = selectedActivity;
    selectedActivity->HighlightSelectedVariant(selectedColor);
}

bool ActivitySelectorManager::IsAtLeastOneActivitySelectedIn1vs1() const
{
    for (const ActivityInMenu* card : activitiesList) {
        if (card->activitySO->canBePlayedInMultiplayer &&
            DataManager::GetActivityActiveFor1vs1(card->activitySO->activity_type)) {
            return true;
        }
    }
    return false;
}

void ActivitySelectorManager::B_StartPressed()
{
    const bool multiplayer = gameStatusSO->multiplayerMode;
    if (multiplayer && !IsAtLeastOneActivitySelectedIn1vs1()) {
        return;
    }
    if (!multiplayer && !currentActivityInMenu) {
        return;
    }
    // A start that the curtains or a missing scene would refuse does nothing at all.
    if (!CurtainsManager::CanLoadScene(GetEngine(),
                                       multiplayer ? kVersusScene : ActividadScene::kName)) {
        return;
    }
    AudioManager::PlayButtonForwardEffect();
    startButtonUI->DeactivatePingPong();
    inputBlocker->SetActive(true);
    if (multiplayer) {
        StartRoutine(C_TransitionToActivity1vs1());
    }
    else {
        StartRoutine(C_TransitionToActivity(currentActivityInMenu->activitySO->activity_type));
    }
}

// The start's choreography (the emblem's flight and burst, the other cards switching off) is
// not built yet: the chosen variant button slides to the card's centre as the curtains close.
engine::Routine ActivitySelectorManager::C_TransitionToActivity(ActivityKind selectedActivityKind)
{
    currentActivityInMenu->PlayCenterVariantButtonAnim();
    DataManager::FlushSave();
    DataManager::SetLastPlayedActivity(selectedActivityKind);
    DataManager::SetLastActivityVariantPlayed(currentActivityInMenu->selectedVariant);
    SaveScrollPos();
    CurtainsManager::LoadScene(GetEngine(), ActividadScene::kName, TypeOfCourtains::RIGHT_LEFT,
                               kCurtainPause);
    inputBlocker->SetActive(false);
    co_return;
}

engine::Routine ActivitySelectorManager::C_TransitionToActivity1vs1()
{
    DataManager::FlushSave();
    CurtainsManager::LoadScene(GetEngine(), kVersusScene, TypeOfCourtains::RIGHT_LEFT,
                               kCurtainPause);
    inputBlocker->SetActive(false);
    co_return;
}

void ActivitySelectorManager::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !inputBlocker->ActiveSelf() &&
        !CurtainsManager::AreCurtainsCurrentlyActive()) {
        B_BackToMenu();
    }
}

void ActivitySelectorManager::B_BackToMenu()
{
    if (!CurtainsManager::CanLoadScene(GetEngine(), kMenuScene)) {
        return;
    }
    AudioManager::PlayButtonBackEffect();
    CurtainsManager::LoadScene(GetEngine(), kMenuScene, TypeOfCourtains::LEFT_RIGHT, kCurtainPause);
}

void ActivitySelectorManager::SetInputBlocker(bool status)
{
    inputBlocker->SetActive(status);
}

void ActivitySelectorManager::LoadScrollsPos()
{
    verticalScrollRect->SetVerticalNormalizedPosition(DataManager::ScrollRectLastVerticalPos());
}

void ActivitySelectorManager::SaveScrollPos()
{
    DataManager::SetScrollRectLastVerticalPos(verticalScrollRect->VerticalNormalizedPosition());
}
