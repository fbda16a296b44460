/*
 * Asks the platform once, at start, to keep the screen on, and does not withdraw the request.
 */
#include "presentation/never_sleep_timeout.h"

#include "engine/platform_services.h"

void NeverSleepTimeout::Start()
{
    engine::PlatformServices::Get().KeepScreenOn(true);
}
