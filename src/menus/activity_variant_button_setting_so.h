// The timing of the highlight that marks a card's chosen variant button or its two-player toggle:
// how fast it fades in and out, and how it pulses while shown. One record serves every card.
#pragma once

struct ActivityVariantButtonSettingSO {
    // Alpha units per second while pulsing: 1 down to the lowest alpha and back.
    float alphaPingPongSpeed = 0.5f;
    float minimunPingPongAlpha = 0.6f;
    // Alpha units per second while fading out and in.
    float turnOffSelectedSpeed = 4;
    float turnOnSelectedSpeed = 6;
};
