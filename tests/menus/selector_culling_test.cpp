// The selector's cards are drawn exactly while some part of them is inside the list's window,
// wherever the list has been scrolled to.

#include "selector_harness.h"

#include "engine/draw_layer.h"
#include "exercises/activity_kind.h"
#include "exercises/activity_kind_names.h"
#include "menus/activity_in_menu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The list's window on the canvas.
constexpr float kWindowTop = 220;
constexpr float kWindowBottom = 1600;

// For each card, in the order of the kinds: "+" drawn, "-" culled, for what is drawn and then for
// what lies in the window.
std::pair<std::string, std::string> DrawnAndInWindow(SelectorHarness& selector)
{
    std::string drawn, inWindow;
    for (std::size_t kind = 0; kind < kActivityKindCount; ++kind) {
        engine::GameObject& card = selector.Card(static_cast<ActivityKind>(kind)).Owner();
        drawn += card.GetComponent<engine::DrawLayer>()->Enabled() ? '+' : '-';
        const engine::Rect box = card.Transform().WorldRect();
        inWindow += box.y + box.height > kWindowTop && box.y < kWindowBottom ? '+' : '-';
    }
    return {drawn, inWindow};
}

TEST(SelectorCullingTest, OnlyTheCardsOutsideTheWindowAreCulledAtTheTopAndAfterAScroll)
{
    SelectorHarness selector;
    selector.RunSeconds(1.5);
    auto [drawn, inWindow] = DrawnAndInWindow(selector);
    EXPECT_EQ(drawn, inWindow);
    EXPECT_NE(drawn.find('-'), std::string::npos)
        << "the list is longer than its window: " << drawn;

    selector.Drag({540, 1400}, {540, 400}, 20, 10);
    selector.RunSeconds(2);
    std::tie(drawn, inWindow) = DrawnAndInWindow(selector);
    EXPECT_EQ(drawn, inWindow);
    EXPECT_EQ(drawn.front(), '-') << "scrolled down, the first card has left the window: " << drawn;
}

} // namespace
