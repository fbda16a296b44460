// The selector's start button: it pulses, frame and caption together, to invite the tap until a
// start is accepted, and carries the emblem that later flies to the chosen card.
#pragma once

#include "engine/component.h"
#include "engine/fade_group.h"
#include "engine/image.h"

class StartButtonUI : public engine::Component {
public:
    engine::FadeGroup* startButtonFrameCG = nullptr;
    engine::FadeGroup* startButtonStartTextCG = nullptr;
    // Alpha units per second of the pulse, and its lowest alpha.
    float flickerSpeed = 0.5f;
    float minimunAlpha = 0.6f;
    // Off until the selector switches it on as its scene starts.
    bool bPingPongActive = false;
    bool bBrightening = false;
    engine::GameObject* startEmblemGO = nullptr;
    engine::Image* startEmblem = nullptr;

    // Both alphas stay where the pulse left them.
    void DeactivatePingPong() { bPingPongActive = false; }

protected:
    void OnEnable() override;
    // The pulse: the caption's alpha leads, the frame moves by the same amounts.
    void Update() override;
};
