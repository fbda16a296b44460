#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "exercises/bar_divisions_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kDivisions = 10;

// A bar of ten divisions, each with its fill as its first child and a decoration after it.
class BarDivisionsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.RegisterScene("Bar", [this](engine::Scene& scene) {
            engine::GameObject* object = scene.CreateObject("fractionBar");
            bar = object->AddComponent<BarDivisionsManager>();
            for (int i = 0; i < kDivisions; ++i) {
                engine::GameObject* division = object->AddChild("division" + std::to_string(i));
                division->AddChild("fill");
                division->AddChild("outline");
                bar->children.push_back(division);
            }
        });
        engine.LoadSceneNow("Bar");
    }

    // One letter per division: '-' hidden, 'o' shown and empty, 'X' shown and filled.
    std::string Picture() const
    {
        std::string picture;
        for (engine::GameObject* division : bar->children) {
            if (!division->ActiveSelf()) {
                picture += '-';
            }
            else {
                picture += division->Children().front()->ActiveSelf() ? 'X' : 'o';
            }
        }
        return picture;
    }

    engine::Engine engine;
    BarDivisionsManager* bar = nullptr;
};

TEST_F(BarDivisionsManagerTest, ShowsTheDenominatorsDivisionsWithTheFirstNumeratorFilled)
{
    struct Case {
        int num;
        int den;
        const char* picture;
    };
    // Run in order on one bar, so each case also shows nothing is left over from the one before.
    const Case cases[] = {{3, 5, "XXXoo-----"},  {5, 5, "XXXXX-----"}, {7, 10, "XXXXXXXooo"},
                          {1, 2, "Xo--------"},  {0, 4, "oooo------"}, {10, 10, "XXXXXXXXXX"},
                          {4, 12, "XXXXoooooo"}, {2, 3, "XXo-------"}};
    for (const Case& c : cases) {
        bar->SetFraction(c.num, c.den);
        EXPECT_EQ(Picture(), c.picture) << c.num << "/" << c.den;
    }
}

TEST_F(BarDivisionsManagerTest, OnlyTheFirstChildOfADivisionIsItsFill)
{
    bar->SetFraction(0, 10);
    for (engine::GameObject* division : bar->children) {
        EXPECT_TRUE(division->Children().back()->ActiveSelf()) << division->Name();
    }
}

} // namespace
