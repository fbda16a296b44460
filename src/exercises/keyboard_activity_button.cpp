/*
 * Plays the back sound for BORRAR and the forward sound for other keys, then passes the key on if
 * an activity manager exists.
 */
#include "exercises/keyboard_activity_button.h"

#include "activity_scene/activity_manager.h"
#include "presentation/audio_manager.h"

void KeyboardActivityButton::B_KeyPressed()
{
    if (key == KeypadInputs::BORRAR) {
        AudioManager::PlayButtonBackEffect();
    }
    else {
        AudioManager::PlayButtonForwardEffect();
    }
    if (ActivityManager* manager = ActivityManager::Instance()) {
        manager->KeypadInput(key);
    }
}
