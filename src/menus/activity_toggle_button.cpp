/*
 * Mirrors the stored two-player choice for the card's kind. Enabling the button reads that choice
 * and a tap flips it through DataManager; both hand the resulting state to UpdateUI, which drives
 * the inherited highlight.
 */
#include "menus/activity_toggle_button.h"

#include "data/data_manager.h"
#include "exercises/activity_so.h"
#include "menus/activity_in_menu.h"
#include "presentation/audio_manager.h"

ActivityKind ActivityToggleButton::Kind() const
{
    return activity->activitySO->activity_type;
}

void ActivityToggleButton::OnEnable()
{
    UpdateUI(DataManager::GetActivityActiveFor1vs1(Kind()));
}

void ActivityToggleButton::B_SelectToggle()
{
    AudioManager::PlayButtonForwardEffect();
    UpdateUI(DataManager::ToggleActivityActiveFor1vs1(Kind()));
}

void ActivityToggleButton::UpdateUI(bool status)
{
    if (status) {
        ShowSelectedUI();
    }
    else {
        HideSelectedUI();
    }
}
