/*
 * Writes the running total and the points just added into their labels, then plays the pop on its
 * animator if there is one.
 */
#include "activity_scene/score_ui_controller.h"

#include <charconv>

namespace {

// Integers are written through a stack buffer so a score change allocates nothing.
void WriteNumber(engine::TextLabel* label, const char* prefix, int value)
{
    if (!label) {
        return;
    }
    // The longest int, -2147483648, takes 11 characters, so a one-character prefix fits easily. No
    // terminator is written; the length comes from result.ptr.
    char buffer[24];
    char* out = buffer;
    for (const char* p = prefix; *p; ++p) {
        *out++ = *p;
    }
    const auto result = std::to_chars(out, buffer + sizeof(buffer), value);
    label->SetText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

} // namespace

void ScoreUIController::GivePointsAnim(int newTotalScore, int scoreToAdd)
{
    WriteNumber(currentScoreText, "", newTotalScore);
    WriteNumber(scoreToAddText, "+", scoreToAdd);
    if (addScoreAnimator) {
        addScoreAnimator->Play("FadeIn");
    }
}

void ScoreUIController::SetScoreUIValue(int score)
{
    WriteNumber(currentScoreText, "", score);
}
