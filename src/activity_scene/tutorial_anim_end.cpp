/*
 * Passes the end of the tutorial to the ActivityManager, if one exists.
 */
#include "activity_scene/tutorial_anim_end.h"

#include "activity_scene/activity_manager.h"

void TutorialAnimEnd::A_TutorialAsEnded()
{
    if (ActivityManager* manager = ActivityManager::Instance()) {
        manager->TutorialAsEnded();
    }
}
