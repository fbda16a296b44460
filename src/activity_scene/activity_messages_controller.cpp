/*
 * Switches the feedback panel between its messages. A show method first turns the five message
 * objects off and then turns one on, so two messages are not up together. Hiding merely starts the
 * fade-out on the shared animator; the last message object stays active until the next call clears
 * it.
 */
#include "activity_scene/activity_messages_controller.h"

#include <cstdio>
#include <string>

std::string ActivityMessagesController::FloatText(float value)
{
    char buffer[32];
    // Seven significant digits without trailing zeros, so -2.5 is written as -2.5 and not
    // -2.500000.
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
    engine::SetActiveIfPresent(rightMessageGO, false);
    engine::SetActiveIfPresent(rightMessageWithScoreGO, false);
    engine::SetActiveIfPresent(wrongMessageGO, false);
    engine::SetActiveIfPresent(wrongMessageWithTimeGO, false);
    engine::SetActiveIfPresent(simplificaMas, false);
}

void ActivityMessagesController::ShowMessageRight()
{
    DeactivateAllMessages();
    engine::SetActiveIfPresent(rightMessageGO, true);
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
    // The counter is hidden for a combo of exactly 1; a combo of 3 shows it with X3.
    engine::SetActiveIfPresent(comboCounterGO, comboCount != 1);
    Play("FadeIn");
    engine::SetActiveIfPresent(rightMessageWithScoreGO, true);
}

void ActivityMessagesController::ShowMessageWrong(float time)
{
    DeactivateAllMessages();
    Play("FadeIn");
    // A time of 5 is shown as -5; zero or less picks the wrong message without a time.
    if (time > 0) {
        if (timeText) {
            timeText->SetText(FloatText(-time));
        }
        engine::SetActiveIfPresent(wrongMessageWithTimeGO, true);
    }
    else {
        engine::SetActiveIfPresent(wrongMessageGO, true);
    }
}

void ActivityMessagesController::ShowMessageSimplificaMas()
{
    DeactivateAllMessages();
    Play("FadeIn");
    engine::SetActiveIfPresent(simplificaMas, true);
}

void ActivityMessagesController::HideMessages()
{
    Play("FadeOut");
}
