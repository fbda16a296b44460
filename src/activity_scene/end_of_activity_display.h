// The end screen of an activity: the final score (marked when it is a new best), the decision
// whether the review prompt is due, and the two ways on: back to the selector, or again.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/text_label.h"

class AudioEffectSO;

class EndOfActivityDisplay : public engine::Component {
public:
    engine::TextLabel* scoreSDF = nullptr;
    engine::GameObject* newScoreGO = nullptr;
    engine::GameObject* normalScoreGO = nullptr;
    // Shown instead of normalScoreGO when nothing was scored: praise would not be true then.
    engine::GameObject* zeroScoreGO = nullptr;
    engine::Animator* _animator = nullptr;
    bool showReview = false;
    const AudioEffectSO* fadeIn = nullptr;
    const AudioEffectSO* newScoreEffect = nullptr;

    void Show(bool bIsNewMaxScore, int score);
    void CheckForPopUp();
    void SetScore(int score_);
    void Hide();
    void B_Menu();
    void B_Retry();

protected:
    void Start() override;
};
