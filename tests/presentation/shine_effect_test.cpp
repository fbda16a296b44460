/*
 * Drives the two shine components frame by frame and reads back what they wrote into the picture's
 * material. The fixture's tests run once per direction: Build loads a scene with one picture,
 * Sweep runs frames and records the band's position, and the expectations mirror the start and the
 * sign of the step. The animated variant has its own test, since its position comes from a field
 * and not from a running sweep.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/material.h"
#include "presentation/shine_effect.h"
#include "presentation/shine_effect_with_anim.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const int kPercentage = engine::Material::PropertyToID("_ShinePercentage");
const int kShow = engine::Material::PropertyToID("_ShowShine");
const int kRect = engine::Material::PropertyToID("_Rect");
const int kWidth = engine::Material::PropertyToID("_ShineWidth");
const int kSlope = engine::Material::PropertyToID("_Slope");

// At 2.2 units a second, a frame of this length moves the band by 0.022, the step the expectations
// below are built on.
constexpr float kDt = 0.01f;

// A picture with a shine; `inverse` chosen before it wakes.
class ShineEffectTest : public testing::TestWithParam<bool> {
protected:
    // Call it once, at the start of a test: `picture` and `shine` are null until the scene has
    // loaded. Without an image nothing ties the component to `material`, so Band() then tells
    // nothing about the shine.
    void Build(bool withImage = true)
    {
        engine.RegisterScene("Stage", [this, withImage](engine::Scene& scene) {
            picture = scene.CreateObject("picture");
            if (withImage) {
                picture->AddComponent<engine::Image>()->material = material;
            }
            shine = picture->AddComponent<ShineEffect>();
            shine->inverseDirection = GetParam();
        });
        engine.LoadSceneNow("Stage");
    }

    float Band() const { return material->GetFloat(kPercentage); }

    // The band position at the end of each of `frames` frames.
    std::vector<float> Sweep(int frames)
    {
        std::vector<float> positions;
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(kDt);
            positions.push_back(Band());
        }
        return positions;
    }

    engine::LogCapture log;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
    // Declared after the log and the material, so it is destroyed before them and both outlive the
    // scene.
    engine::Engine engine;
    engine::GameObject* picture = nullptr;
    ShineEffect* shine = nullptr;
};

// With the defaults a sweep covers its 2.0 units in 91 frames of 10 ms (2.2 units a second), the
// band rests at its start for the 1 s pause, then sweeps again: 1.91 s a round.
TEST_P(ShineEffectTest, SweepsFromItsStartToItsEndThenPausesAndRepeats)
{
    Build();
    const bool inverse = GetParam();
    const float start = inverse ? 1.5f : -0.5f;
    const float direction = inverse ? -1.0f : 1.0f;
    EXPECT_FLOAT_EQ(Band(), start);
    EXPECT_EQ(material->GetFloat(kShow), 1);
    EXPECT_EQ(material->GetVector(kRect), (engine::Vector4{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(material->GetFloat(kWidth), 0.343f);
    EXPECT_FLOAT_EQ(material->GetFloat(kSlope), 1.54f);

    const std::vector<float> sweep = Sweep(91);
    // Ninety steps reach 90 x 0.022 = 1.98, still short of the 2.0 to cover; the 91st goes to
    // 2.002 and ends the sweep.
    for (int i = 0; i < 90; ++i) {
        EXPECT_NEAR(sweep[i], start + direction * 0.022f * static_cast<float>(i + 1), 1e-4f) << i;
    }
    EXPECT_NEAR(sweep[90], start + direction * 2.002f, 1e-4f) << "the last step passes the end";
    // Index 0 is frame 92, the first one back at the start, and index 99 closes the 100 resting
    // frames. Index 100 is then the first step of the second round, 91 + 100 frames after the
    // first step of the first.
    const std::vector<float> pause = Sweep(101);
    EXPECT_FLOAT_EQ(pause.front(), start) << "back at the start once past the end";
    EXPECT_FLOAT_EQ(pause[99], start) << "resting through the pause";
    EXPECT_NEAR(pause[100], start + direction * 0.022f, 1e-4f) << "the next sweep, 1.91 s later";
}

TEST_P(ShineEffectTest, DeactivatingHidesAndStopsItAndEnablingAgainStartsOver)
{
    Build();
    // Thirty frames carry the band 0.66 units away, so a return to the start cannot be mistaken
    // for a band that had not moved.
    Sweep(30);
    shine->DeactivateShine();
    EXPECT_EQ(material->GetFloat(kShow), 0);
    const float start = GetParam() ? 1.5f : -0.5f;
    EXPECT_FLOAT_EQ(Band(), start);
    Sweep(20);
    EXPECT_FLOAT_EQ(Band(), start) << "no routine moves it any more";

    shine->ActivateShine();
    Sweep(30);
    picture->SetActive(false);
    picture->SetActive(true);
    // From the start again, its first step taken at once with the last frame's time.
    const float step = GetParam() ? -0.022f : 0.022f;
    EXPECT_FLOAT_EQ(Band(), start + step);
    EXPECT_EQ(material->GetFloat(kShow), 1);
    // One frame adds exactly one step, so a single routine is moving the band after the restart.
    EXPECT_FLOAT_EQ(Sweep(1).front(), start + 2 * step);
}

TEST_P(ShineEffectTest, WithoutAnImageItSaysSoEachTimeItSetsItsRectangle)
{
    Build(false);
    EXPECT_EQ(shine->_myMaterial, nullptr);
    shine->DeactivateShine();
    // The count covers both the loading of the scene and the DeactivateShine call.
    EXPECT_EQ(log.Count("ShineEffect: Cannot set UV cuz there isnt a sprite renderer or image"), 2);
}

INSTANTIATE_TEST_SUITE_P(Direction, ShineEffectTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Inverse" : "Forward";
                         });

TEST(ShineEffectWithAnimTest, PlacesTheBandWhereItsAnimatedValueSaysEveryFrame)
{
    auto material = std::make_shared<engine::Material>();
    engine::Engine engine;
    ShineEffectWithAnim* shine = nullptr;
    engine.RegisterScene("Stage", [&](engine::Scene& scene) {
        engine::GameObject* picture = scene.CreateObject("picture");
        picture->AddComponent<engine::Image>()->material = material;
        shine = picture->AddComponent<ShineEffectWithAnim>();
    });
    engine.LoadSceneNow("Stage");
    EXPECT_EQ(material->GetVector(kRect), (engine::Vector4{0, 0, 1, 1}));
    // The second value is far more than one sweep step from the first, so the band has to follow
    // the field and not a speed of its own.
    for (float value : {0.25f, 0.8f}) {
        shine->currentPercentage = value;
        engine.RunFrame(kDt);
        EXPECT_FLOAT_EQ(material->GetFloat(kPercentage), value);
    }
}

} // namespace
