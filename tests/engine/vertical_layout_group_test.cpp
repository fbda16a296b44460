/*
 * Builds a list of three children with fixed heights, loads it as a scene, and checks where the
 * layout puts the last child and how tall the list becomes. The middle child is then switched off
 * and the same figures are checked again.
 */
#include "engine/engine.h"
#include "engine/vertical_layout_group.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(VerticalLayoutGroupTest, ActiveChildrenStackFromTheTopAndTheListFitsThem)
{
    Engine engine;
    engine.RegisterScene("List", [](Scene& scene) {
        GameObject* list = scene.CreateObject("list");
        list->Transform().anchorMin = {0, 0};
        list->Transform().anchorMax = {1, 0};
        list->Transform().pivot = {0.5f, 0};
        list->Transform().anchoredPosition = {0, 300};
        const float heights[] = {100, 200, 50};
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            // The y of 999 matches no stacked position, so a child left where it was placed would
            // fail the checks on y.
            list->AddChild(names[i])->Transform().Place({0.5f, 0}, {40, 999}, {500, heights[i]});
        }
        auto* layout = list->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        layout->paddingTop = 20;
        layout->paddingBottom = 30;
    });
    engine.LoadSceneNow("List");
    GameObject* list = engine.Find("list");
    const Rect c = list->Find("c")->Transform().WorldRect();
    EXPECT_FLOAT_EQ(c.y, 300 + 20 + 100 + 10 + 200 + 10);
    EXPECT_FLOAT_EQ(c.height, 50);
    // 540 is the list's middle, 40 the child's own offset and 250 half its width of 500.
    EXPECT_FLOAT_EQ(c.x, 540 + 40 - 250) << "the horizontal placement stays";
    EXPECT_FLOAT_EQ(list->Transform().WorldRect().height, 20 + 100 + 10 + 200 + 10 + 50 + 30);

    list->Find("b")->SetActive(false);
    list->GetComponent<VerticalLayoutGroup>()->Arrange();
    // The inactive child gives up its height and one spacing, 210 in all: y falls from 640 to 430,
    // and the list's height from 420 to 210.
    EXPECT_FLOAT_EQ(list->Find("c")->Transform().WorldRect().y, 300 + 20 + 100 + 10);
    EXPECT_FLOAT_EQ(list->Transform().WorldRect().height, 20 + 100 + 10 + 50 + 30);
}
