/*
 * Logs a line when there is no ActivityManager instance.
 */
#include "activity_scene/skip_button.h"

#include "activity_scene/activity_manager.h"
#include "engine/log.h"

void SkipButton::B_Skip()
{
    if (!ActivityManager::Instance()) {
        engine::Log::Info("ActivityManager is null");
    }
}
