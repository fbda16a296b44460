/*
 * Fades a button's highlight layer in or out with a routine and pulses it from Update in between.
 * Both fades clear bPingPongActive before they touch the alpha and only a finished fade-in sets
 * it, so a fade and the pulse do not drive the alpha together.
 */
#include "menus/activity_highlight_button.h"

#include "engine/frame_demand.h"
#include "engine/time.h"
#include "menus/activity_variant_button_setting_so.h"
#include "menus/ping_pong.h"

void ActivityHighlightButton::Replace(engine::Routine routine)
{
    // Left running, the old fade would push the same alpha against the new one.
    StopRoutine(highlightRoutine);
    highlightRoutine = StartRoutine(std::move(routine));
}

void ActivityHighlightButton::ShowSelectedUI()
{
    Replace(C_ShowSelectedUI());
}

void ActivityHighlightButton::HideSelectedUI()
{
    if (!selectedCanvas->Enabled()) {
        return;
    }
    Replace(C_HideSelectedUI());
}

engine::Routine ActivityHighlightButton::C_ShowSelectedUI()
{
    bPingPongActive = false;
    selectedCanvas->SetEnabled(true);
    selectedCanvasGroup->alpha = 0;
    while (selectedCanvasGroup->alpha < 1) {
        selectedCanvasGroup->alpha +=
            engine::Time::DeltaTime() * activityVariantButtonSettingSO->turnOnSelectedSpeed;
        co_await engine::NextFrame();
    }
    // The last step can overshoot, as in 0.95 + 0.1 = 1.05, so the pulse is given exactly 1 to
    // start from.
    selectedCanvasGroup->alpha = 1;
    bPingPongActive = true;
}

engine::Routine ActivityHighlightButton::C_HideSelectedUI()
{
    bPingPongActive = false;
    while (selectedCanvasGroup->alpha > 0) {
        selectedCanvasGroup->alpha -=
            engine::Time::DeltaTime() * activityVariantButtonSettingSO->turnOffSelectedSpeed;
        co_await engine::NextFrame();
    }
    selectedCanvasGroup->alpha = 0;
    selectedCanvas->SetEnabled(false);
}

void ActivityHighlightButton::Update()
{
    if (!bPingPongActive) {
        return;
    }
    engine::FrameDemand::NextFrame();
    const ActivityVariantButtonSettingSO& settings = *activityVariantButtonSettingSO;
    selectedCanvasGroup->alpha +=
        PingPong::Step(selectedCanvasGroup->alpha, bBrightening, settings.minimunPingPongAlpha,
                       settings.alphaPingPongSpeed, engine::Time::DeltaTime());
}
