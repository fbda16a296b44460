/*
 * Moves an item about among four markers and checks that its image, layer and label are drawn just
 * when its reference point lies between them. Build loads a scene with the item and, unless told
 * otherwise, the markers; MoveTo then places the item and runs a frame so that the culling
 * component can react, and Drawn sums up the three switches in one string. The item pointers are
 * null until Build has loaded the scene.
 */
#include "engine/draw_layer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "presentation/disable_if_out_of_sight.h"
#include "presentation/disable_if_out_of_sight_positions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Markers bounding x 100-900 and y 100-900; one item whose image, layer and label are switched.
class DisableIfOutOfSightTest : public testing::Test {
protected:
    void Build(bool withPositions = true)
    {
        engine.RegisterScene("List", [this, withPositions](engine::Scene& scene) {
            if (withPositions) {
                engine::GameObject* markers = scene.CreateObject("markers");
                markers->Transform().Stretch();
                auto* positions = markers->AddComponent<DisableIfOutOfSightPositions>();
                positions->topMostPos = Marker(markers, "top", 500, 100);
                positions->bottomMostPos = Marker(markers, "bottom", 500, 900);
                positions->leftMostPos = Marker(markers, "left", 100, 500);
                positions->rightMostPos = Marker(markers, "right", 900, 500);
            }
            item = scene.CreateObject("item");
            item->Transform().Place({0, 0}, {500, 500}, {200, 100});
            image = item->AddComponent<engine::Image>();
            layer = item->AddComponent<engine::DrawLayer>();
            label = item->AddChild("label")->AddComponent<engine::TextLabel>();
            culling = item->AddComponent<DisableIfOutOfSight>();
            culling->imagesToHideShow = {image};
            culling->canvasToHide = layer;
            culling->textsToHideShow = {label};
        });
        engine.LoadSceneNow("List");
        engine.RunFrame(0.1f);
    }

    // Anchored at (0, 0) with no size, a marker stands exactly at x, y on the canvas. The returned
    // transform belongs to the marker object, so it lasts as long as that does.
    static engine::RectTransform* Marker(engine::GameObject* parent, const char* name, float x,
                                         float y)
    {
        engine::GameObject* marker = parent->AddChild(name);
        marker->Transform().Place({0, 0}, {x, y}, {0, 0});
        return &marker->Transform();
    }

    void MoveTo(float x, float y)
    {
        // The item is anchored at (0, 0) too, so its anchored position can be compared directly
        // with the markers'.
        item->Transform().anchoredPosition = {x, y};
        engine.RunFrame(0.1f);
    }

    // "image layer label", each when drawn.
    std::string Drawn() const
    {
        std::string drawn;
        drawn += image->Enabled() ? "image " : "";
        drawn += layer->Enabled() ? "layer " : "";
        drawn += label->Enabled() ? "label" : "";
        return drawn;
    }

    engine::Engine engine;
    engine::GameObject* item = nullptr;
    engine::Image* image = nullptr;
    engine::DrawLayer* layer = nullptr;
    engine::TextLabel* label = nullptr;
    DisableIfOutOfSight* culling = nullptr;
};

// Only the reference point counts, and a point exactly on a marker's line is outside.
TEST_F(DisableIfOutOfSightTest, SwitchesDrawingOffExactlyWhenTheReferencePointLeavesTheMarkers)
{
    Build();
    // The item is 200 wide, so at x 100 half of it still lies between the markers, yet it is
    // switched off; at 100.5 it is on again.
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{500, 500, true},    {100, 500, false}, {100.5f, 500, true}, {900, 500, false},
                 {899.5f, 500, true}, {500, 100, false}, {500, 100.5f, true}, {500, 900, false},
                 {500, 899.5f, true}, {50, 950, false},  {850, 850, true}};
    for (const auto& c : cases) {
        MoveTo(c.x, c.y);
        EXPECT_EQ(culling->isVisible, c.inside) << c.x << "," << c.y;
        EXPECT_EQ(Drawn(), c.inside ? "image layer label" : "") << c.x << "," << c.y;
        EXPECT_TRUE(item->ActiveSelf()) << "only drawing is switched";
    }
}

TEST_F(DisableIfOutOfSightTest, AfterAnEnablingItAppliesItsStateAgainEvenWhenNothingMoved)
{
    Build();
    MoveTo(1000, 500);
    ASSERT_EQ(Drawn(), "");
    item->SetActive(false);
    // Something else drew the picture again while the item was off.
    image->SetEnabled(true);
    // isVisible is already false here, so a component that acted on changes alone would leave the
    // image drawn.
    item->SetActive(true);
    engine.RunFrame(0.1f);
    EXPECT_EQ(Drawn(), "");
    EXPECT_FALSE(culling->isVisible);
}

TEST_F(DisableIfOutOfSightTest, WithoutMarkersInTheSceneNothingIsEverSwitched)
{
    Build(false);
    // This is far outside the area the markers bound in the other tests, but with nothing to
    // measure against the item stays as it was.
    MoveTo(5000, 5000);
    EXPECT_EQ(Drawn(), "image layer label");
    EXPECT_TRUE(culling->isVisible);
}

TEST_F(DisableIfOutOfSightTest,
       FillingTheListsTakesEveryLabelAndImageBelowTheParentsInactiveOnesToo)
{
    Build();
    engine::GameObject* hidden = item->AddChild("hidden");
    hidden->SetActive(false);
    auto* hiddenImage = hidden->AddComponent<engine::Image>();
    auto* hiddenLabel = hidden->AddComponent<engine::TextLabel>();
    // The search starts at the item itself, which holds image, and goes down to the inactive
    // child. Both lists held an entry from Build, and each appears once in the result, so filling
    // does not add a second copy.
    culling->parentsToSearch = {&item->Transform()};
    culling->E_FillElements();
    EXPECT_EQ(culling->imagesToHideShow, (std::vector<engine::Image*>{image, hiddenImage}));
    EXPECT_EQ(culling->textsToHideShow, (std::vector<engine::TextLabel*>{label, hiddenLabel}));
}

} // namespace
