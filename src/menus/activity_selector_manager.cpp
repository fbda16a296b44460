/*
 * Keeps the selected card, the game status and the highlights in step, and runs the scene's timed
 * sequences as routines. Awake collects the cards, Start then sets them up for the mode and either
 * restores the last visit or plays the introduction. In one-player mode selections go through
 * SelectActivity, which fills currentActivityInMenu, the card that B_StartPressed and the start
 * sequence work on. The introduction and both starts hold inputBlocker active while they run,
 * which shuts out touches and the Escape key alike.
 */
#include "menus/activity_selector_manager.h"

#include "activity_scene/actividad_scene.h"
#include "data/data_manager.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/time.h"
#include "exercises/activity_so.h"
#include "exercises/game_settings_so.h"
#include "exercises/game_status.h"
#include "menus/activity_in_menu.h"
#include "menus/start_button_ui.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"
#include "services/overlay_panels.h"

#include <algorithm>

namespace {

constexpr float kCurtainPause = 0.5f;
// The introduction: every card starts dimmed to this alpha, then the pauses between its steps.
constexpr float kDimmedCardAlpha = 0.1f;
constexpr float kIntroFirstPause = 0.5f;
constexpr float kIntroStepPause = 0.3f;
constexpr float kCardLightingInterval = 0.2f;
constexpr float kIntroLastPause = 0.7f;
// The start: the pause after the burst, the longest random pause between two cards of the wave,
// and the pause after the wave before the curtains close.
constexpr float kAfterBurst = 0.35f;
// Multiplied by a random value: 0.5 gives a pause of 0.1 s.
constexpr float kWaveLongestPause = 0.2f;
constexpr float kAfterWave = 1.0f;

float Clamped(float factor)
{
    return std::clamp(factor, 0.0f, 1.0f);
}

} // namespace

void ActivitySelectorManager::Awake()
{
    s_instance = this;
    // Cleared first so that a second run would not list the cards twice. The pointers are
    // borrowed; the cards belong to the container's children.
    activitiesList.clear();
    for (const auto& child : activitiesContainer->Children()) {
        if (auto* card = child->GetComponent<ActivityInMenu>()) {
            activitiesList.push_back(card);
        }
    }
}

void ActivitySelectorManager::OnDestroy()
{
    // Only the registered manager clears the pointer, so one destroyed after its successor's Awake
    // leaves the successor in place.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void ActivitySelectorManager::Start()
{
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    // Comes before the restore, which needs to know the height of the list with its hidden cards
    // already taken out.
    SetUpMode();
    startButtonUI->bPingPongActive = true;
    if (DataManager::HasSeenSelectorIntro()) {
        RestoreLastVisit();
    }
    else {
        // Marked as seen before the first step, not after the last, so leaving halfway does not
        // bring the introduction back.
        DataManager::SetHasSeenSelectorIntro(true);
        StartRoutine(FirstTimeAnim());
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
            // Cards that cannot be played by two are switched off below rather than removed, so
            // loops over activitiesList still meet them.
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

engine::Routine ActivitySelectorManager::FirstTimeAnim()
{
    // Stays active up to the last line, so no tap can select or start anything while cards are
    // still dim.
    inputBlocker->SetActive(true);
    verticalScrollRect->SetVerticalNormalizedPosition(0);
    for (ActivityInMenu* card : activitiesList) {
        // Set directly, without an animation, so the cards are already dark when the scroll
        // begins.
        card->activityCanvasGroupPlayer->targetCG->alpha = kDimmedCardAlpha;
    }
    hudInferiorAnimPlayer->SetInitialState();
    co_await engine::WaitSeconds(kIntroFirstPause);
    co_await C_ScrollToTop();
    co_await engine::WaitSeconds(kIntroStepPause);
    // The cards hidden in two-player mode take no turn.
    for (ActivityInMenu* card : activitiesList) {
        if (card->Owner().ActiveSelf()) {
            card->activityCanvasGroupPlayer->PlayAnim(turnOnActivitySelectorAnim);
            // The waits add up with the list: four shown cards take 0.8 s to light.
            co_await engine::WaitSeconds(kCardLightingInterval);
        }
    }
    co_await engine::WaitSeconds(kIntroStepPause);
    if (!gameStatusSO->multiplayerMode) {
        AudioManager::PlayButtonForwardEffect();
        // Waits until the cards are lit, so the highlight does not come up on a dark card.
        // Two-player mode has no single selected card and skips this.
        SetAsSelectedLastSelectedActivity();
    }
    co_await engine::WaitSeconds(kIntroStepPause);
    hudInferiorAnimPlayer->PlayAnim(nullptr);
    introParticlesGO->SetActive(true);
    co_await engine::WaitSeconds(kIntroLastPause);
    inputBlocker->SetActive(false);
}

engine::Routine ActivitySelectorManager::C_ScrollToTop()
{
    float progress = 0;
    while (progress < 1) {
        verticalScrollRect->SetVerticalNormalizedPosition(
            Clamped(selectorMoveCurve.Evaluate(progress)));
        // Progress counts from 0 to 1 whatever the frame rate: at a speed of 0.8 and 0.02 s a
        // frame it gains 0.016, which makes about 63 frames or 1.25 s.
        progress += engine::Time::DeltaTime() * selectorMoveSpeed;
        co_await engine::NextFrame();
    }
    // The last value drawn belongs to a progress below 1, so the top is set exactly.
    verticalScrollRect->SetVerticalNormalizedPosition(1);
}

void ActivitySelectorManager::SetAsSelectedLastSelectedActivity()
{
    const std::string last = DataManager::GetLastPlayedActivity();
    // The first card whose identifier matches wins. With no match nothing is selected, and the
    // start button does nothing until a card is tapped.
    for (ActivityInMenu* card : activitiesList) {
        card->SetForSinglePlayerMode();
        if (DataManager::GetActivityIdFromKind(card->activitySO->activity_type) == last) {
            // Must precede SelectActivity, which reads the variant from the card.
            card->selectedVariant = DataManager::LastActivityVariantPlayed();
            SelectActivity(card);
            return;
        }
    }
}

void ActivitySelectorManager::SelectActivity(ActivityInMenu* selectedActivity)
{
    // Includes the card about to be selected. Its highlight starts to fade out, and
    // HighlightSelectedVariant below replaces that with a fade-in, so tapping from variant 0 to 1
    // on one card leaves only the second lit.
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
        // Both tests are needed: a kind may be stored as active and still not be playable by two.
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
    // The match needs at least one kind switched on; refusing here keeps the sound and the emblem
    // from starting.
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
    // Raised before the routine starts, so a second tap cannot launch a second start during the
    // emblem's flight.
    inputBlocker->SetActive(true);
    if (multiplayer) {
        StartRoutine(C_TransitionToActivity1vs1());
    }
    else {
        StartRoutine(C_TransitionToActivity(currentActivityInMenu->activitySO->activity_type));
    }
}

engine::Routine ActivitySelectorManager::C_TransitionToActivity(ActivityKind selectedActivityKind)
{
    engine::RectTransform* emblem = &startButtonUI->startEmblem->Transform();
    // Started without being awaited, so the emblem grows while it flies. Only the flight is
    // awaited: if scaleAnimSpeed were much lower than moveAnimSpeed, the burst would come before
    // the growth ended.
    StartRoutine(C_ScaleEmblem(emblem));
    currentActivityInMenu->PlayCenterVariantButtonAnim();
    co_await C_MoveEmblem(emblem);
    co_await C_BurstEmblem();
    DataManager::FlushSave();
    // The choice is stored only once a start is under way; merely selecting a card does not change
    // what the next visit restores.
    DataManager::SetLastPlayedActivity(currentActivityInMenu->activitySO->activity_type);
    DataManager::SetLastActivityVariantPlayed(currentActivityInMenu->selectedVariant);
    SaveScrollPos();
    // Awaited, so kAfterWave counts from the moment the last card is told to switch off.
    co_await C_SwitchOffOtherCards(selectedActivityKind);
    co_await engine::WaitSeconds(kAfterWave);
    CurtainsManager::LoadScene(GetEngine(), ActividadScene::kName, TypeOfCourtains::RIGHT_LEFT,
                               kCurtainPause);
    inputBlocker->SetActive(false);
}

engine::Routine ActivitySelectorManager::C_TransitionToActivity1vs1()
{
    // No card is chosen here, so there is no flight, no wave and no last activity to store.
    co_await C_BurstEmblem();
    DataManager::FlushSave();
    CurtainsManager::LoadScene(GetEngine(), kVersusScene, TypeOfCourtains::RIGHT_LEFT,
                               kCurtainPause);
    inputBlocker->SetActive(false);
}

engine::Routine ActivitySelectorManager::C_ScaleEmblem(engine::RectTransform* emblem)
{
    // Growth runs from whatever scale the emblem has now, so a scale left over from the button's
    // pulse causes no jump.
    const engine::Vector3 start = emblem->localScale;
    const engine::Vector3 end{targetScale, targetScale, targetScale};
    float progress = 0;
    while (progress < 1) {
        emblem->localScale = start + (end - start) * Clamped(scaleAnimCurve.Evaluate(progress));
        progress += engine::Time::DeltaTime() * scaleAnimSpeed;
        co_await engine::NextFrame();
    }
    emblem->localScale = end;
}

engine::Routine ActivitySelectorManager::C_MoveEmblem(engine::RectTransform* emblem)
{
    // World positions are used because the emblem hangs under the lower bar and the target under a
    // card in the scrolled list. Both are read once, so the list must hold still during the
    // flight, which inputBlocker sees to.
    const engine::Vector3 start = emblem->Position();
    const engine::Vector3 end = currentActivityInMenu->emblemTarget->Position();
    AudioManager::PlayEffect(emblemMoveAudio);
    float progress = 0;
    while (progress < 1) {
        emblem->SetPosition(start + (end - start) * Clamped(moveAnimCurve.Evaluate(progress)));
        // The emblem stays in the screen's plane whatever depth the card has.
        emblem->positionZ = 0;
        progress += engine::Time::DeltaTime() * moveAnimSpeed;
        co_await engine::NextFrame();
    }
    emblem->SetPosition(end);
    // One more frame lets the emblem be seen at its target before it is hidden by the burst.
    co_await engine::NextFrame();
}

// The emblem turns into its burst of sparkles.
engine::Routine ActivitySelectorManager::C_BurstEmblem()
{
    // Taken from the emblem's present place, which serves both starts: on the card after the
    // flight, on the button for a match.
    emblemBurstParticles->Transform().SetPosition(
        startButtonUI->startEmblem->Transform().Position());
    emblemBurstParticles->Play();
    AudioManager::PlayEffect(emblemBurstAudio);
    startButtonUI->startEmblemGO->SetActive(false);
    co_await engine::WaitSeconds(kAfterBurst);
}

engine::Routine ActivitySelectorManager::C_SwitchOffOtherCards(ActivityKind selectedActivityKind)
{
    // Looked up at each start, so a change of the player's setting counts without rebuilding the
    // scene.
    AnimationSO* switchOff = DataManager::ReduceLightFlicker()
                                 ? gameSettingsSO->softFlickerAnimation
                                 : turnOffSelectorAnim;
    int switchedOff = 0;
    for (ActivityInMenu* card : activitiesList) {
        if (card->activitySO->activity_type == selectedActivityKind) {
            continue;
        }
        // Counts cards switched off, not list positions, so the wave starts at once even when the
        // chosen card is first in the list.
        if (switchedOff > 0) {
            const float pause = engine::Random::Value() * kWaveLongestPause;
            if (pause != 0) {
                co_await engine::WaitSeconds(pause);
            }
        }
        // Clears any delay of the player's own, leaving the pauses above as the wave's only
        // timing.
        card->activityCanvasGroupPlayer->playDelay = 0;
        card->activityCanvasGroupPlayer->PlayAnim(switchOff);
        ++switchedOff;
    }
}

void ActivitySelectorManager::Update()
{
    // Escape is not a touch, so inputBlocker cannot swallow it; its state is tested here by hand,
    // along with the curtains.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !inputBlocker->ActiveSelf() &&
        !CurtainsManager::AreCurtainsCurrentlyActive()) {
        // The review prompt (and the gate it opens) may sit over the selector.
        if (!OverlayPanels::CloseTopmost()) {
            // Reached only when no panel was closed: one press closes a panel, the next leaves the
            // scene.
            B_BackToMenu();
        }
    }
}

void ActivitySelectorManager::B_BackToMenu()
{
    // Asked before the sound, so a refused return stays silent.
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
    // Stored as a normalized position, the same measure LoadScrollsPos hands back.
    DataManager::SetScrollRectLastVerticalPos(verticalScrollRect->VerticalNormalizedPosition());
}
