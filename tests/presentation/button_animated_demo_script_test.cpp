/*
 * Puts an image and the demo script on one button, then sets the image's colour, calls the toggle
 * and compares the colour it leaves, once per row of a table.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "presentation/button_animated_demo_script.h"

#include <gtest/gtest.h>

namespace {

TEST(ButtonAnimatedDemoScriptTest, ExactWhiteTurnsBlackAndAnyOtherColourTurnsWhite)
{
    using engine::Color;
    // The third row differs from white by its alpha alone, 0.5 against 1, so a comparison that
    // looked at red, green and blue only would give black there and fail.
    const struct {
        Color before;
        Color after;
    } cases[] = {{{1, 1, 1, 1}, {0, 0, 0, 1}},
                 {{0, 0, 0, 1}, {1, 1, 1, 1}},
                 {{1, 1, 1, 0.5f}, {1, 1, 1, 1}},
                 {Color::FromRgb(0xEF476F), {1, 1, 1, 1}}};
    engine::Engine engine;
    engine::Image* image = nullptr;
    ButtonAnimatedDemoScript* demo = nullptr;
    engine.RegisterScene("Stage", [&](engine::Scene& scene) {
        engine::GameObject* button = scene.CreateObject("button");
        image = button->AddComponent<engine::Image>();
        demo = button->AddComponent<ButtonAnimatedDemoScript>();
    });
    engine.LoadSceneNow("Stage");
    for (const auto& c : cases) {
        image->color = c.before;
        demo->B_ToggleColor();
        EXPECT_EQ(image->color, c.after);
    }
}

} // namespace
