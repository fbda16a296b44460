/*
 * Checks how the selector's list answers real pointer and wheel input, and which of its parts are
 * drawn. Most tests share a one-player harness from the fixture, send a gesture, and measure the
 * scroll as the distance between the list's container and its viewport. Gestures that must not
 * choose anything end with a common check of the untouched selection and the silent effects.
 * Visibility is read from the engine's object tree dump, and the last test lays the list out for
 * two players.
 */
#include "selector_harness.h"

#include "engine/object_tree_dump.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_variant_button.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using K = ActivityKind;

// How far the top of the list has moved above the top of its viewport.
float Offset(SelectorHarness& selector)
{
    // World y grows downwards, so the container's top gets the smaller y as the list scrolls on.
    // At rest this gives 0, and after three wheel steps 360.
    return selector.Find("verticalScrollRect")->Transform().WorldRect().y -
           selector.Find("activitiesContainer")->Transform().WorldRect().y;
}

engine::Vector2 CentreOf(SelectorHarness& selector, const std::string& path)
{
    return selector.Find(path)->Transform().WorldRect().Center();
}

// Whether the dump calls the object's graphic visible.
bool DumpedVisible(SelectorHarness& selector, const std::string& path)
{
    std::istringstream dump(engine::ObjectTreeDump::ToJson(selector.GetEngine()));
    for (std::string line; std::getline(dump, line);) {
        // The slash in front and the quote behind make the whole end of the path match, so asking
        // for variant1 does not find variant1/selectedCanvas.
        const std::string key = "/" + path + "\",";
        if (line.find(key) != std::string::npos) {
            return line.find("\"visible\":true") != std::string::npos;
        }
    }
    // Without this failure a mistyped path would return false and satisfy every EXPECT_FALSE.
    ADD_FAILURE() << "no " << path << " in the dump";
    return false;
}

class ActivitySelectorSceneTest : public ::testing::Test {
protected:
    // The silence matters as much as the selection: a press would play a click even if it chose
    // the same variant again.
    void ExpectTheFirstCardStillChosen()
    {
        EXPECT_EQ(selector.SelectedKind(), K::REPRESENTA);
        EXPECT_EQ(selector.Status().variant_selected, 0);
        EXPECT_TRUE(selector.EffectsPlayed().empty());
    }

    SelectorHarness selector;
};

TEST_F(ActivitySelectorSceneTest, ADragThatStartsOnAVariantButtonScrollsTheListAndPressesNothing)
{
    const engine::Vector2 from =
        CentreOf(selector, SelectorHarness::CardPath(K::SIMPLIFICA, "variant2"));
    // Held still before the lift, so the list does not fly on.
    selector.Drag(from, from + engine::Vector2{0, -400}, 20, 10);
    EXPECT_NEAR(Offset(selector), 400, 0.5f);
    ExpectTheFirstCardStillChosen();
}

TEST_F(ActivitySelectorSceneTest, AWobbleWithinTheTouchSlopIsStillATap)
{
    const engine::Vector2 from =
        CentreOf(selector, SelectorHarness::CardPath(K::SIMPLIFICA, "variant2"));
    // Moves about 23 units in all, which must neither scroll the list nor cancel the press.
    selector.Drag(from, from + engine::Vector2{12, 20}, 3);
    EXPECT_EQ(Offset(selector), 0);
    EXPECT_EQ(selector.SelectedKind(), K::SIMPLIFICA);
    EXPECT_EQ(selector.Status().variant_selected, 1);
}

TEST_F(ActivitySelectorSceneTest, ASidewaysDragOnACardNeitherScrollsNorSelects)
{
    const engine::Vector2 from =
        CentreOf(selector, SelectorHarness::CardPath(K::SIMPLIFICA, "titleText"));
    // The 30 units of downward travel exceed the 20 of the wobble above, yet the mostly sideways
    // direction keeps the list still and the tap from counting.
    selector.Drag(from, from + engine::Vector2{300, 30}, 10);
    EXPECT_EQ(Offset(selector), 0);
    ExpectTheFirstCardStillChosen();
}

TEST_F(ActivitySelectorSceneTest, TheWheelMovesTheListByWholeStepsAndStopsAtItsEnds)
{
    const engine::Vector2 list{540, 900};
    selector.Wheel(list, -3);
    EXPECT_FLOAT_EQ(Offset(selector), 360);
    // Ten steps would move 1200 back, but only 360 are left, so the list stops at its top.
    selector.Wheel(list, 10);
    EXPECT_FLOAT_EQ(Offset(selector), 0);
    selector.Wheel(list, -100);
    EXPECT_FLOAT_EQ(selector.Manager().verticalScrollRect->VerticalNormalizedPosition(), 0);
    ExpectTheFirstCardStillChosen();
}

TEST_F(ActivitySelectorSceneTest, CardsScrolledOutOfTheListAreNotDrawnAndTheDumpSaysSo)
{
    const std::string first = SelectorHarness::CardPath(K::REPRESENTA, "marcoImage");
    const std::string last = SelectorHarness::CardPath(K::DIVIDE, "marcoImage");
    EXPECT_TRUE(DumpedVisible(selector, first));
    EXPECT_FALSE(DumpedVisible(selector, last));
    EXPECT_TRUE(DumpedVisible(selector,
                              SelectorHarness::CardPath(K::REPRESENTA, "variant1/selectedCanvas")));
    EXPECT_FALSE(DumpedVisible(selector,
                               SelectorHarness::CardPath(K::REPRESENTA, "variant2/selectedCanvas")))
        << "a highlight that is off is not drawn";
    // Far more than the list can scroll, so it ends at the bottom, where the first and last cards
    // swap their visibility.
    selector.Wheel({540, 900}, -100);
    EXPECT_FALSE(DumpedVisible(selector, first));
    EXPECT_TRUE(DumpedVisible(selector, last));
}

TEST(ActivitySelectorSceneTwoPlayerTest, TheListClosesUpOverTheCardsLeftOutOfTheMatch)
{
    SelectorHarness selector({.multiplayer = true});
    const auto top = [&](K kind) {
        return selector.Find(SelectorHarness::CardPath(kind))->Transform().WorldRect().y;
    };
    // The tops lie 466 apart, so the hidden cards leave no hole behind.
    EXPECT_FLOAT_EQ(top(K::SUMA_Y_RESTA) - top(K::REPRESENTA), 430 + 36);
    selector.Wheel({540, 900}, -100);
    const engine::Rect viewport = selector.Find("verticalScrollRect")->Transform().WorldRect();
    // Measured after the scroll, because the rectangle is in world coordinates and moves with the
    // list.
    const engine::Rect last =
        selector.Find(SelectorHarness::CardPath(K::DIVIDE))->Transform().WorldRect();
    EXPECT_FLOAT_EQ(last.y + last.height, viewport.y + viewport.height - 40)
        << "the last card ends just above the list's bottom padding";
}

} // namespace
