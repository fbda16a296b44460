#include "engine/engine.h"
#include "engine/game_object.h"
#include "presentation/rotate_2d.h"

#include <gtest/gtest.h>

namespace {

// The turn starts from the angle the object stood at when enabled, goes on from there after a
// pause, and keeps counting past a full turn.
TEST(Rotate2DTest, TurnsFromTheAngleCapturedWhenEnabledWithoutWrapping)
{
    engine::Engine engine;
    Rotate2D* rotate = nullptr;
    engine.RegisterScene("Stage", [&rotate](engine::Scene& scene) {
        engine::GameObject* wheel = scene.CreateObject("wheel");
        wheel->Transform().rotationZ = 30;
        rotate = wheel->AddComponent<Rotate2D>();
        rotate->RotationSpeed = 200;
    });
    engine.LoadSceneNow("Stage");
    engine::RectTransform& transform = rotate->Transform();
    EXPECT_EQ(rotate->eulerAngles, (engine::Vector3{0, 0, 30}));
    for (int frame = 0; frame < 4; ++frame) {
        engine.RunFrame(0.5f);
    }
    EXPECT_FLOAT_EQ(transform.rotationZ, 430);

    rotate->SetEnabled(false);
    transform.rotationZ = -10;
    rotate->SetEnabled(true);
    engine.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(transform.rotationZ, 40);
}

} // namespace
