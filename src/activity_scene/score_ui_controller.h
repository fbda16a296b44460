// The score label of the activity scene, with a short pop of the points just added.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/text_label.h"

class ScoreUIController : public engine::Component {
public:
    engine::TextLabel* currentScoreText = nullptr;
    engine::TextLabel* scoreToAddText = nullptr;
    engine::Animator* addScoreAnimator = nullptr;

    void GivePointsAnim(int newTotalScore, int scoreToAdd);
    void SetScoreUIValue(int score);
};
