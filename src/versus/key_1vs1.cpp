/*
 * Plays the back sound for erase and the forward sound for other keys, then passes the key to the
 * owner's exercise, if there is one.
 */
#include "versus/key_1vs1.h"

#include "presentation/audio_manager.h"
#include "versus/activity_generic_1vs1.h"
#include "versus/player.h"

void key1vs1::B_KeyPressed()
{
    if (key == KeypadInputs::BORRAR) {
        AudioManager::PlayButtonBackEffect();
    }
    else {
        AudioManager::PlayButtonForwardEffect();
    }
    if (ActivityGeneric1vs1* activity = owner->current_activity) {
        activity->HandleInput(key);
    }
}
