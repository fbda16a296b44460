#include "activity_scene/activity_messages_controller.h"

#include <cstdio>
#include <string>

namespace {

void SetActive(engine::GameObject* object, bool value)
{
    if (object) {
        object->SetActive(value);
    }
}

} // namespace

std::string ActivityMessagesController::FloatText(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.7g", static_cast<double>(value));
    return buffer;
}

void ActivityMessagesController::Play(const char* state)
{
    if (_animator) {
        _animator->Play(state);
    }
}

void ActivityMessagesController::DeactivateAllMessages()
{
    SetActive(rightMessageGO, false);
    SetActive(rightMessageWithScoreGO, false);
    SetActive(wrongMessageGO, false);
    SetActive(wrongMessageWithTimeGO, false);
    SetActive(simplificaMas, false);
}

void ActivityMessagesController::ShowMessageRight()
{
    DeactivateAllMessages();
    SetActive(rightMessageGO, true);
}

void ActivityMessagesController::ShowMessageRightWithScore(int baseScore, int comboCount)
{
    DeactivateAllMessages();
    if (comboCountText) {
        comboCountText->SetText("X" + std::to_string(comboCount));
    }
    if (scoreBaseText) {
        scoreBaseText->SetText("+" + std::to_string(baseScore));
    }
    SetActive(comboCounterGO, comboCount != 1);
    Play("FadeIn");
    SetActive(rightMessageWithScoreGO, true);
}

void ActivityMessagesController::ShowMessageWrong(float time)
{
    DeactivateAllMessages();
    Play("FadeIn");
    if (time > 0) {
        if (timeText) {
            timeText->SetText(FloatText(-time));
        }
        SetActive(wrongMessageWithTimeGO, true);
    }
    else {
        SetActive(wrongMessageGO, true);
    }
}

void ActivityMessagesController::ShowMessageSimplificaMas()
{
    DeactivateAllMessages();
    Play("FadeIn");
    SetActive(simplificaMas, true);
}

void ActivityMessagesController::HideMessages()
{
    Play("FadeOut");
}
