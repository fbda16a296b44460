/*
 * Checks that a row divides its width equally among its active children, with spacing between
 * them, and does so again after one is hidden.
 */
#include "engine/engine.h"
#include "engine/horizontal_layout_group.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(HorizontalLayoutGroupTest, ActiveChildrenShareTheWidthAndHiddenOnesGiveUpTheirRoom)
{
    Engine engine;
    engine.RegisterScene("Bar", [](Scene& scene) {
        GameObject* bar = scene.CreateObject("bar");
        bar->Transform().Place({0, 0}, {100, 50}, {620, 80});
        for (const char* name : {"a", "b", "c", "d"}) {
            bar->AddChild(name);
        }
        bar->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
    });
    engine.LoadSceneNow("Bar");
    GameObject* bar = engine.Find("bar");
    const Rect c = bar->Find("c")->Transform().WorldRect();
    // Three gaps of 20 leave 560 for four children, 140 each; c starts two steps of 140 + 20
    // along.
    EXPECT_FLOAT_EQ(c.width, 140);
    EXPECT_FLOAT_EQ(c.x, 100 + 2 * 160);
    EXPECT_FLOAT_EQ(c.height, 80);
    bar->Find("b")->SetActive(false);
    // This frame lets the row share out b's room, with two gaps left instead of three.
    engine.RunFrame(1.0f / 60);
    const Rect d = bar->Find("d")->Transform().WorldRect();
    EXPECT_FLOAT_EQ(d.width, (620.0f - 40) / 3);
    EXPECT_FLOAT_EQ(d.x + d.width, 720);
}
