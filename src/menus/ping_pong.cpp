/*
 * Flips the direction at either limit first, so the returned step already heads back inside.
 */
#include "menus/ping_pong.h"

float PingPong::Step(float alpha, bool& brightening, float minimum, float speed, float dt)
{
    if (alpha >= 1) {
        brightening = false;
    }
    if (alpha <= minimum) {
        brightening = true;
    }
    return (brightening ? dt : -dt) * speed;
}
