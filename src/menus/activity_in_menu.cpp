/*
 * Runs one card: taps become a variant number that goes to the selector manager, which calls back
 * to tint the frame and light the chosen button. selectedVariant is the shared state, read by the
 * manager, by the highlight and by the start animation. The manager instance must exist before
 * Start, because the scores are read through it.
 */
#include "menus/activity_in_menu.h"

#include "engine/fade_group.h"
#include "engine/time.h"
#include "exercises/activity_so.h"
#include "exercises/game_status.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_toggle_button.h"
#include "menus/activity_variant_button.h"
#include "menus/center_animation_variant_button_settings_so.h"
#include "presentation/audio_manager.h"

#include <algorithm>
#include <string>

namespace {

// A best score as its label shows it: the whole points, or a dash before the first.
std::string ScoreText(float score)
{
    // The cast drops the fraction: 12.9 reads "12", and 0.6 becomes 0 and so shows the dash.
    const auto points = static_cast<int>(score);
    return points == 0 ? "-" : std::to_string(points);
}

float Clamped(float factor)
{
    // A curve may run outside 0 to 1; clamping keeps the slide between its two ends and the alpha
    // in range.
    return std::clamp(factor, 0.0f, 1.0f);
}

} // namespace

void ActivityInMenu::Start()
{
    UpdateMaxScores();
}

void ActivityInMenu::ShowVariants(bool shown)
{
    for (engine::GameObject* part :
         {&variant1->Owner(), &variant2->Owner(), &maxScoreVar1->Owner(), &maxScoreVar2->Owner()}) {
        part->SetActive(shown);
    }
    toggleButton->Owner().SetActive(!shown);
}

void ActivityInMenu::SetForSinglePlayerMode()
{
    ShowVariants(true);
}

void ActivityInMenu::SetForMultiplayerMode()
{
    ShowVariants(false);
}

void ActivityInMenu::VariantSelected(int32_t variantNumber)
{
    // Stored before the call, since SelectActivity copies selectedVariant into the game status and
    // lights the button it names.
    selectedVariant = variantNumber;
    ActivitySelectorManager::Instance()->SelectActivity(this);
}

void ActivityInMenu::B_SelectAnyVariant()
{
    ActivitySelectorManager* manager = ActivitySelectorManager::Instance();
    if (manager->gameStatusSO->multiplayerMode) {
        toggleButton->B_SelectToggle();
        return;
    }
    AudioManager::PlayButtonForwardEffect();
    // On the selected card 0 becomes 1 and 1 becomes 0. Another card gets 0 even if its own
    // selectedVariant was still 1.
    const bool firstOfSelected = manager->currentActivityInMenu == this && selectedVariant == 0;
    VariantSelected(firstOfSelected ? 1 : 0);
}

void ActivityInMenu::DeselectVariantsUI(engine::Color deselectedColor)
{
    marcoImage->color = deselectedColor;
    // Both can be told without asking which is lit, as a hidden highlight ignores the call.
    variant1->HideSelectedUI();
    variant2->HideSelectedUI();
}

void ActivityInMenu::HighlightSelectedVariant(engine::Color selectedColor)
{
    marcoImage->color = selectedColor;
    ChosenButton()->ShowSelectedUI();
}

void ActivityInMenu::UpdateMaxScores()
{
    const GameStatus& status = *ActivitySelectorManager::Instance()->gameStatusSO;
    const ActivityKind kind = activitySO->activity_type;
    maxScoreVar1->SetText(ScoreText(status.GetActivityScore(kind, 0)));
    maxScoreVar2->SetText(ScoreText(status.GetActivityScore(kind, 1)));
}

ActivityVariantButton* ActivityInMenu::ChosenButton() const
{
    return selectedVariant != 0 ? variant2 : variant1;
}

ActivityVariantButton* ActivityInMenu::OtherButton() const
{
    return selectedVariant != 0 ? variant1 : variant2;
}

void ActivityInMenu::PlayCenterVariantButtonAnim()
{
    // The two routines run side by side, each at its own speed, and nothing here waits for them.
    StartRoutine(C_CenterVariantButtonAnim(&ChosenButton()->Transform()));
    StartRoutine(C_FadeVariantButtonAnim(&OtherButton()->Transform()));
}

engine::Routine ActivityInMenu::C_CenterVariantButtonAnim(engine::RectTransform* variantButtonRT)
{
    // The buttons are anchored at the card's horizontal centre, so x = 0 centres one.
    const engine::Vector2 start = variantButtonRT->anchoredPosition;
    const engine::Vector2 end{0, start.y};
    float progress = 0;
    while (progress < 1) {
        const float factor = Clamped(animSettingsSO->moveVariantButtonCurve.Evaluate(progress));
        variantButtonRT->anchoredPosition = start + (end - start) * factor;
        progress += engine::Time::DeltaTime() * animSettingsSO->moveVariantButtonSpeed;
        co_await engine::NextFrame();
    }
    // The loop leaves without drawing progress 1, so the end is set here.
    variantButtonRT->anchoredPosition = end;
}

engine::Routine ActivityInMenu::C_FadeVariantButtonAnim(engine::RectTransform* variantButtonRT)
{
    auto* group = variantButtonRT->Owner().GetComponent<engine::FadeGroup>();
    float progress = 0;
    while (progress < 1) {
        const float factor = Clamped(animSettingsSO->fadeVariantButtonCurve.Evaluate(progress));
        group->alpha = 1 - factor;
        progress += engine::Time::DeltaTime() * animSettingsSO->fadeVariantButtonSpeed;
        co_await engine::NextFrame();
    }
    group->alpha = 0;
}
