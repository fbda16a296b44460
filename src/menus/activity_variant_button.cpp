/*
 * Plays the tap sound, then hands the button's number to its card.
 */
#include "menus/activity_variant_button.h"

#include "menus/activity_in_menu.h"
#include "presentation/audio_manager.h"

void ActivityVariantButton::B_SelectVariant()
{
    AudioManager::PlayButtonForwardEffect();
    activity->VariantSelected(variantNumber);
}
