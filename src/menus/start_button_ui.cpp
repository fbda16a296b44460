/*
 * Shows the emblem on enabling and, while the pulse is on, adds one PingPong step per frame to
 * both alphas.
 */
#include "menus/start_button_ui.h"

#include "engine/frame_demand.h"
#include "engine/time.h"
#include "menus/ping_pong.h"

void StartButtonUI::OnEnable()
{
    engine::SetActiveIfPresent(startEmblemGO, true);
}

void StartButtonUI::Update()
{
    if (!bPingPongActive) {
        return;
    }
    engine::FrameDemand::NextFrame();
    const float change = PingPong::Step(startButtonStartTextCG->alpha, bBrightening, minimunAlpha,
                                        flickerSpeed, engine::Time::DeltaTime());
    // Adding the same change to both keeps any gap between the two alphas.
    startButtonStartTextCG->alpha += change;
    startButtonFrameCG->alpha += change;
}
