// The end screen of an activity: the final score (marked when it is a new best), the decision
// whether the review prompt is due, and the two ways on: back to the selector, or again. When
// the run missed exercises, a third button opens their worked solutions.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/text_label.h"

class AudioEffectSO;
class MissedExercises;
class MistakesPanel;

class EndOfActivityDisplay : public engine::Component {
public:
    // The height the card grows by to hold the "See how" button under the other two.
    static constexpr float kSeeHowRow = 180;

    engine::TextLabel* scoreSDF = nullptr;
    engine::GameObject* newScoreGO = nullptr;
    engine::GameObject* normalScoreGO = nullptr;
    // Shown instead of normalScoreGO when nothing was scored: praise would not be true then.
    engine::GameObject* zeroScoreGO = nullptr;
    engine::Animator* _animator = nullptr;
    bool showReview = false;
    const AudioEffectSO* fadeIn = nullptr;
    const AudioEffectSO* newScoreEffect = nullptr;
    // Shown once the run has missed an exercise; a child of the card.
    engine::GameObject* seeHowButton = nullptr;
    MistakesPanel* mistakesPanel = nullptr;
    // The finished activity's, handed over when the run ends.
    const MissedExercises* missedExercises = nullptr;

    void Show(bool bIsNewMaxScore, int score);
    void CheckForPopUp();
    void SetScore(int score_);
    void Hide();
    void B_Menu();
    void B_Retry();
    void B_SeeHow();

protected:
    void Start() override;
    // The last answer is judged after the display is shown, and may be the first miss.
    void Update() override;

private:
    bool HasMissed() const;
    // The card grows about its centre to hold the button, and shrinks back without it.
    void ShowSeeHowButton(bool show);

    bool shown = false;
};
