// One half of the two-player screen: the player's intro countdown, their three skips, their two
// answer boxes (one of which is always the one their digits go to) and their progress through the
// shared series. The match hands it the activity and exercise of its position; the half takes no
// touches while its input blocker is up.
#pragma once

#include "engine/component.h"
#include "engine/fade_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/routine.h"
#include "engine/text_label.h"
#include "exercises/ejercicio.h"
#include "exercises/number_selection_owner.h"

#include <cstdint>

class ActivityGeneric1vs1;
class ActivityPlayerCounter1vs1;
class AnimCanvasGroupPlayer;
class NumberSelection;

class Player : public engine::Component, public NumberSelectionOwner {
public:
    // 1 or 2, set by the match.
    int32_t playerID = 0;
    int32_t solvedActivities = 0;
    int32_t nSkipsUsed = 0;
    // Everything of this half; hidden until the player's intro starts.
    engine::GameObject* UIcontainer = nullptr;
    NumberSelection* numeradorUser = nullptr;
    NumberSelection* denominadorUser = nullptr;
    // An invisible touch catcher over this half: active, the half takes no touches.
    engine::GameObject* inputBlocker = nullptr;
    // The box that receives this player's digits, or none.
    NumberSelection* number_selected = nullptr;
    ActivityGeneric1vs1* current_activity = nullptr;
    Ejercicio current_ejercicio;
    bool isGameStarted = false;
    ActivityPlayerCounter1vs1* playerScoreCounter1vs1 = nullptr;
    AnimCanvasGroupPlayer* countDownFadeOutAnim = nullptr;
    engine::FadeGroup* countDownCG = nullptr;
    engine::TextLabel* countdownText = nullptr;
    engine::GameObject* goText = nullptr;
    engine::FadeGroup* skipsCG = nullptr;
    engine::Image* skipFill1 = nullptr;
    engine::Image* skipFill2 = nullptr;
    engine::Image* skipFill3 = nullptr;

    // Shows the exercise of the player's position, after the intro the first time; the half takes
    // no touches until it is on screen.
    engine::Routine StartActivity();
    engine::Routine C_PlayerIntroAnimation();
    engine::Routine C_IntroCountdown();
    void IncreaseSkipsDone();
    void UpdateSkipsUI();
    void SetNumberSelectionOwner();
    void ClearNumbers();
    // Empty boxes, the numerator selected.
    void InitActivityNumbers();
    void NumberSelected(NumberSelection* ns) override;

protected:
    void Awake() override;
};
