/*
 * Exact white turns black and any other colour turns white; without an image nothing happens.
 */
#include "presentation/button_animated_demo_script.h"

#include "engine/image.h"

void ButtonAnimatedDemoScript::B_ToggleColor()
{
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        return;
    }
    const engine::Color white{1, 1, 1, 1};
    image->color = image->color == white ? engine::Color{0, 0, 0, 1} : white;
}
