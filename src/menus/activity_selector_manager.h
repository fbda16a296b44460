// The controller of the scene "ActivitySelector": lists the activity kinds as cards in a vertical
// scroll view, keeps one card and variant selected in one-player mode (written to GameStatus at
// once), shows each eligible kind's two-player toggle in two-player mode, starts the chosen
// activity or the match through the curtains, and goes back to the menu with its back button or
// the Escape key. It remembers, through DataManager, the last started card and variant and where
// the list was scrolled, and restores them on the next visit.
#pragma once

#include "engine/animation_curve.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scroll_rect_ex.h"
#include "engine/text_label.h"
#include "engine/vertical_layout_group.h"
#include "exercises/activity_kind.h"

#include <vector>

class ActivityInMenu;
class AnimCanvasGroupPlayer;
struct AnimationSO;
struct AudioEffectSO;
class GameStatus;
struct GameSettingsSO;
class StartButtonUI;

class ActivitySelectorManager : public engine::Component {
public:
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kVersusScene = "1VS1";

    // Only its softFlickerAnimation is used here.
    const GameSettingsSO* gameSettingsSO = nullptr;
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
    // Switches the other cards off when an activity starts.
    AnimationSO* turnOffSelectorAnim = nullptr;
    // The start emblem's flight to the chosen card and its growth on the way (progress per
    // second: 0.8 lasts 1.25 s), and the scale it grows to.
    engine::AnimationCurve moveAnimCurve = engine::AnimationCurve::Linear();
    float moveAnimSpeed = 0.8f;
    engine::AnimationCurve scaleAnimCurve = engine::AnimationCurve::Linear();
    float scaleAnimSpeed = 0.8f;
    float targetScale = 1.8f;
    // Played where the emblem bursts.
    engine::ParticleSystem* emblemBurstParticles = nullptr;
    const AudioEffectSO* emblemBurstAudio = nullptr;
    const AudioEffectSO* emblemMoveAudio = nullptr;
    // The titles of the two modes; exactly one is enabled.
    engine::TextLabel* singlePlayerText = nullptr;
    engine::TextLabel* multiplayerText = nullptr;
    engine::Color selectedColor;
    engine::Color unselectedColor;
    // Switched on at the end of the first visit's introduction.
    engine::GameObject* introParticlesGO = nullptr;
    // Fades in the lower bar, where the start button sits.
    AnimCanvasGroupPlayer* hudInferiorAnimPlayer = nullptr;
    // Lights a card during the first visit's introduction.
    AnimationSO* turnOnActivitySelectorAnim = nullptr;
    // The introduction's scroll from the bottom of the list to its top.
    engine::AnimationCurve selectorMoveCurve = engine::AnimationCurve::Linear();
    float selectorMoveSpeed = 0.8f;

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
    // The first visit: the list scrolls up from its bottom, the cards light one after the other,
    // the last started card is selected and the lower bar fades in, with sparkles.
    engine::Routine FirstTimeAnim();
    // The emblem grows and flies to the chosen card and bursts there; the choice and the scroll
    // position are stored, the other cards switch off in a wave and the curtains close on the way
    // to the activity.
    engine::Routine C_TransitionToActivity(ActivityKind selectedActivityKind);
    // The emblem bursts where it stands and the curtains close on the way to the match.
    engine::Routine C_TransitionToActivity1vs1();
    engine::Routine C_ScaleEmblem(engine::RectTransform* emblem);
    engine::Routine C_MoveEmblem(engine::RectTransform* emblem);
    engine::Routine C_BurstEmblem();
    // The other cards go off in list order, the first at once and each further one after a short
    // random pause; the chosen card stays lit.
    engine::Routine C_SwitchOffOtherCards(ActivityKind selectedActivityKind);
    engine::Routine C_ScrollToTop();

    static inline ActivitySelectorManager* s_instance = nullptr;
};
