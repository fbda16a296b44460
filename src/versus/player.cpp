/*
 * Takes one player's half from the intro to each new exercise. StartActivity raises the input
 * blocker, runs the countdown the first time, empties the answer boxes, starts the exercise and
 * lowers the blocker. It uses current_activity and current_ejercicio as it finds them, so both
 * must be set before the countdown ends.
 */
#include "versus/player.h"

#include "engine/log.h"
#include "exercises/game_settings_so.h"
#include "exercises/number_selection.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/audio_manager.h"
#include "presentation/skip_marks.h"
#include "versus/activity_generic_1vs1.h"
#include "versus/activity_manager_1vs1.h"

namespace {

constexpr float kAfterCountdownSeconds = 0.8f;

void PlayCountdownSound(bool go)
{
    if (const ActivityManager1vs1* match = ActivityManager1vs1::Instance()) {
        AudioManager::PlayEffect(go ? match->countdownGOSound : match->countdown1Sound);
    }
}

} // namespace

void Player::Awake()
{
    UIcontainer->SetActive(false);
    inputBlocker->SetActive(false);
    isGameStarted = false;
}

engine::Routine Player::StartActivity()
{
    // Raised before the first wait, so no key gets through during the countdown.
    inputBlocker->SetActive(true);
    if (!isGameStarted) {
        // The boxes get their owner ahead of the first Select, which InitActivityNumbers makes
        // further down.
        SetNumberSelectionOwner();
        UIcontainer->SetActive(true);
        co_await C_PlayerIntroAnimation();
        isGameStarted = true;
    }
    InitActivityNumbers();
    current_activity->StartActivity(current_ejercicio);
    inputBlocker->SetActive(false);
}

engine::Routine Player::C_PlayerIntroAnimation()
{
    // The go text is built active, so it has to be hidden before the first number shows.
    goText->SetActive(false);
    countdownText->SetEnabled(true);
    countDownCG->alpha = 1;
    // The countdown's waits add up to 4.2 seconds, and the 0.8 below brings the intro to 5.
    co_await C_IntroCountdown();
    co_await engine::WaitSeconds(kAfterCountdownSeconds);
}

// "3" is shown a second before its tick; "2" and "1" come with theirs.
engine::Routine Player::C_IntroCountdown()
{
    countdownText->SetText("3");
    co_await engine::WaitSeconds(1);
    PlayCountdownSound(false);
    co_await engine::WaitSeconds(1);
    countdownText->SetText("2");
    PlayCountdownSound(false);
    co_await engine::WaitSeconds(1);
    countdownText->SetText("1");
    PlayCountdownSound(false);
    co_await engine::WaitSeconds(1);
    countdownText->SetEnabled(false);
    goText->SetActive(true);
    PlayCountdownSound(true);
    co_await engine::WaitSeconds(0.2);
    countDownFadeOutAnim->PlayAnim(nullptr);
}

void Player::IncreaseSkipsDone()
{
    ++nSkipsUsed;
    UpdateSkipsUI();
}

void Player::UpdateSkipsUI()
{
    const int maxSkips = MatchController::Instance()->GameSettings().maxSkips;
    // The marks show what is left: with maxSkips 3 and one skip used, the value passed is 2.
    SkipMarks::Show(*skipsCG, {skipFill1, skipFill2, skipFill3}, maxSkips - nSkipsUsed);
}

void Player::SetNumberSelectionOwner()
{
    numeradorUser->owner = this;
    denominadorUser->owner = this;
}

void Player::ClearNumbers()
{
    numeradorUser->Clean();
    denominadorUser->Clean();
}

void Player::InitActivityNumbers()
{
    ClearNumbers();
    numeradorUser->Select();
}

void Player::NumberSelected(NumberSelection* ns)
{
    if (ns == numeradorUser) {
        denominadorUser->Deselect();
    }
    else if (ns == denominadorUser) {
        numeradorUser->Deselect();
    }
    else {
        // A box of another player changes nothing: both boxes and number_selected stay as they
        // were.
        engine::Log::Warning(
            "Se ha intentado seleccionar un NumberSelection que no pertenece a este jugador");
        return;
    }
    number_selected = ns;
}
