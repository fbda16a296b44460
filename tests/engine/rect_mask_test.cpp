/*
 * Builds two nested masks in a scene and checks the clip an item gets from both, from the inner
 * one alone, and outside any mask.
 */
#include "engine/engine.h"
#include "engine/rect_mask.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RectMaskTest, AnObjectIsClippedToEveryEnabledMaskAboveItAndToNoneOutsideThem)
{
    Engine engine;
    engine.RegisterScene("Masks", [](Scene& scene) {
        GameObject* outer = scene.CreateObject("outer");
        outer->Transform().Place({0, 0}, {0, 100}, {600, 400});
        outer->AddComponent<RectMask>();
        GameObject* inner = outer->AddChild("inner");
        // Offsets add up from the parent, so this spans x 300 to 900 and y 50 to 250, past the
        // outer mask's top and right.
        inner->Transform().Place({0, 0}, {300, -50}, {600, 200});
        inner->AddComponent<RectMask>();
        inner->AddChild("item")->Transform().Place({0, 0}, {0, 0}, {50, 50});
        scene.CreateObject("free");
    });
    engine.LoadSceneNow("Masks");
    const std::optional<Rect> clip = RectMask::ClipOf(*engine.Find("outer/inner/item"));
    ASSERT_TRUE(clip.has_value());
    EXPECT_FLOAT_EQ(clip->x, 300);
    EXPECT_FLOAT_EQ(clip->y, 100);
    EXPECT_FLOAT_EQ(clip->width, 300);
    EXPECT_FLOAT_EQ(clip->height, 150);
    engine.Find("outer")->GetComponent<RectMask>()->SetEnabled(false);
    // Only the inner mask still clips, so the top is its own, 100 - 50.
    EXPECT_FLOAT_EQ(RectMask::ClipOf(*engine.Find("outer/inner/item"))->y, 50);
    EXPECT_FALSE(RectMask::ClipOf(*engine.Find("free")).has_value());
}
