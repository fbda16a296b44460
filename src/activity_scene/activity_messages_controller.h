// The feedback panel of the activity scene: right, right with points and combo, wrong, wrong
// with a time penalty, and the hint to simplify further.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/fade_group.h"
#include "engine/text_label.h"
#include "exercises/activity_messages.h"

class ActivityMessagesController : public engine::Component, public ActivityMessages {
public:
    engine::Animator* _animator = nullptr;
    engine::GameObject* rightMessageGO = nullptr;
    engine::GameObject* rightMessageWithScoreGO = nullptr;
    engine::GameObject* comboCounterGO = nullptr;
    engine::GameObject* wrongMessageGO = nullptr;
    engine::GameObject* wrongMessageWithTimeGO = nullptr;
    engine::GameObject* simplificaMas = nullptr;
    engine::TextLabel* timeText = nullptr;
    engine::TextLabel* scoreBaseText = nullptr;
    engine::TextLabel* comboCountText = nullptr;
    engine::FadeGroup* comboCountCG = nullptr;

    void ShowMessageRight();
    void ShowMessageRightWithScore(int baseScore, int comboCount) override;
    void ShowMessageWrong(float time) override;
    void ShowMessageSimplificaMas() override;
    void DeactivateAllMessages();
    void HideMessages() override;

    // The default text of a single-precision number: 3 gives "3", 2.5 gives "2.5".
    static std::string FloatText(float value);

private:
    void Play(const char* state);
};
