// The gentle pulse of the selector's highlights and of its start button: an alpha that falls from
// 1 to a lowest value and rises back at a steady speed, turning at either end.
#pragma once

struct PingPong {
    // The change of `alpha` this frame. `brightening` says which way the pulse goes: it turns
    // to falling at 1 or above and to rising at `minimum` or below.
    static float Step(float alpha, bool& brightening, float minimum, float speed, float dt);
};
