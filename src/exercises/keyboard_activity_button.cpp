/*
 * Plays the key's sound, the back effect for BORRAR and the forward one for the rest, then hands
 * the key to the activity controller if there is one.
 */
#include "exercises/keyboard_activity_button.h"

#include "exercises/activity_controller.h"
#include "presentation/audio_manager.h"

void KeyboardActivityButton::B_KeyPressed()
{
    if (key == KeypadInputs::BORRAR) {
        AudioManager::PlayButtonBackEffect();
    }
    else {
        AudioManager::PlayButtonForwardEffect();
    }
    if (ActivityController* manager = ActivityController::Instance()) {
        manager->KeypadInput(key);
    }
}
