/*
 * Presents the result of a finished run and handles the buttons that lead on from it. Show()
 * settles the review question, then sets the score and picks the matching panel; Update() keeps
 * watching the list of missed exercises afterwards and adds the button for their solutions when
 * the first one arrives. The review decision is kept in showReview until B_Menu() acts on it.
 * Start() hides the panels, so it has to run before Show().
 */
#include "activity_scene/end_of_activity_display.h"

#include "activity_scene/activity_manager.h"
#include "activity_scene/mistakes_panel.h"
#include "data/data_manager.h"
#include "engine/engine.h"
#include "exercises/missed_exercises.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"
#include "services/ask_review_manager.h"

#include <string>

void EndOfActivityDisplay::Start()
{
    engine::SetActiveIfPresent(normalScoreGO, false);
    engine::SetActiveIfPresent(zeroScoreGO, false);
    engine::SetActiveIfPresent(newScoreGO, false);
    // Hidden directly, not through ShowSeeHowButton(), so the card keeps its size: its laid-out
    // height must be the one without the button's row.
    engine::SetActiveIfPresent(seeHowButton, false);
}

void EndOfActivityDisplay::Update()
{
    if (shown && seeHowButton && !seeHowButton->ActiveSelf() && HasMissed()) {
        ShowSeeHowButton(true);
    }
}

void EndOfActivityDisplay::ShowSeeHowButton(bool show)
{
    // Without the test for an unchanged state, a second call would resize the card again: two
    // shows would add 360 instead of 180.
    if (!seeHowButton || seeHowButton->ActiveSelf() == show) {
        return;
    }
    seeHowButton->SetActive(show);
    engine::RectTransform& card = seeHowButton->Parent()->Transform();
    const float change = show ? kSeeHowRow : -kSeeHowRow;
    card.sizeDelta.y += change;
    // Showing adds 180 to the height and takes 90 from y; hiding does the exact reverse, so a pair
    // of calls restores both values.
    card.anchoredPosition.y -= change / 2;
}

bool EndOfActivityDisplay::HasMissed() const
{
    return missedExercises && !missedExercises->Empty();
}

void EndOfActivityDisplay::Show(bool bIsNewMaxScore, int score)
{
    CheckForPopUp();
    shown = true;
    ShowSeeHowButton(HasMissed());
    AudioManager::PlayEffect(fadeIn);
    if (_animator) {
        _animator->Play("FadeIn");
    }
    SetScore(score);
    engine::SetActiveIfPresent(normalScoreGO, !bIsNewMaxScore && score > 0);
    // The three conditions exclude each other, a new best winning over the score: 40 shows the
    // normal panel, 0 the zero one, and either shows the new-score panel when it is a best.
    engine::SetActiveIfPresent(zeroScoreGO, !bIsNewMaxScore && score <= 0);
    engine::SetActiveIfPresent(newScoreGO, bIsNewMaxScore);
    if (bIsNewMaxScore) {
        AudioManager::PlayEffect(newScoreEffect);
    }
}

void EndOfActivityDisplay::CheckForPopUp()
{
    showReview = false;
    // The group needs a name so that it lives until the method returns; an unnamed temporary would
    // end on this line, before the writes below.
    const engine::PreferenceBatch reviewWrites = DataManager::WriteGroup();
    if (!DataManager::HasPlayedAtLeastOnce()) {
        DataManager::SetHasPlayedAtLeastOnce(true);
        return;
    }
    if (DataManager::CanBeAskedForReview()) {
        const int restLeft = DataManager::RestLeftBeforeReview();
        if (restLeft == 0) {
            // After a prompt the count runs 2, 1, 0, so two eligible runs pass without one and the
            // third prompts again. The very first run returned above and does not touch the count.
            DataManager::SetRestLeftBeforeReview(2);
            showReview = true;
        }
        else {
            DataManager::SetRestLeftBeforeReview(restLeft - 1);
        }
    }
}

void EndOfActivityDisplay::SetScore(int score_)
{
    if (scoreSDF) {
        scoreSDF->SetText(std::to_string(score_));
    }
}

void EndOfActivityDisplay::Hide()
{
    if (_animator) {
        _animator->Play("FadeOut");
    }
}

void EndOfActivityDisplay::B_Menu()
{
    // A second tap while the curtains move would offer the review again.
    if (!CurtainsManager::CanLoadScene(GetEngine(), ActivityManager::kSelectorScene)) {
        return;
    }
    AudioManager::PlayButtonForwardEffect();
    if (showReview) {
        AskReviewManager::CheckForOpenAskForReview();
    }
    CurtainsManager::LoadScene(GetEngine(), ActivityManager::kSelectorScene,
                               TypeOfCourtains::LEFT_RIGHT, 0.5f);
}

void EndOfActivityDisplay::B_Retry()
{
    // Retrying does not ask for a review, even when showReview is set.
    CurtainsManager::LoadScene(GetEngine(), "Actividad", TypeOfCourtains::LEFT_RIGHT, 0.5f);
}

void EndOfActivityDisplay::B_SeeHow()
{
    // HasMissed() also covers a null list, which makes the dereference below valid.
    if (!mistakesPanel || !HasMissed()) {
        return;
    }
    AudioManager::PlayButtonForwardEffect();
    mistakesPanel->Open(*missedExercises);
}
