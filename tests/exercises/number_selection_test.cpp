/*
 * Checks a number box and its dealings with the manager: how digits build up, how removal and
 * marking as wrong clear it, and how selecting one box takes the selection from the other. The
 * fixture activates a stage and points box at the numerator; Type feeds digits straight into
 * AddNumber, without any key or button in between.
 */
#include "activity_stage.h"
#include "counting_activity.h"

#include "exercises/number_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class NumberSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.Activate();
        box = stage.numerator;
    }

    void Type(const std::vector<int>& digits)
    {
        for (int digit : digits) {
            box->AddNumber(digit);
        }
    }

    ActivityStage<CountingActivity> stage;
    NumberSelection* box = nullptr;
};

TEST_F(NumberSelectionTest, BoxesRegisterInTheOrderTheyFirstRunAndStartEmpty)
{
    EXPECT_EQ(stage.numerator->id, 0);
    EXPECT_EQ(stage.denominator->id, 1);
    EXPECT_EQ(stage.manager->allEditableNumbers.size(), 2u);
    EXPECT_EQ(box->act_manager, stage.manager);
    EXPECT_TRUE(box->isEmpty);
    EXPECT_EQ(box->border->color, box->nonSelected);
    EXPECT_EQ(box->background->color, box->nonSelected);
}

TEST_F(NumberSelectionTest, DigitsBuildANumberOfAtMostThreeDigits)
{
    struct Case {
        std::vector<int> digits;
        int value;
        const char* shown;
        int refused;
    };
    // Traced: 1, 2, 3, 4 grows to 1, 12, 123 and then refuses the 4. A leading zero leaves no
    // trace, so 0 then 5 reads 5. Five nines stop at 999 with two refusals.
    const Case cases[] = {{{1, 2, 3, 4}, 123, "123", 1},
                          {{0, 5}, 5, "5", 0},
                          {{0}, 0, "0", 0},
                          {{9, 9, 9, 9, 9}, 999, "999", 2},
                          {{1, 0, 0}, 100, "100", 0}};
    for (const Case& c : cases) {
        // One box serves all the cases, so its number and the log are cleared first; otherwise
        // digits and refusals of the previous case would be counted again. In the first round this
        // also calls RemoveNumber on a box that is already empty.
        box->RemoveNumber();
        stage.log.Clear();
        Type(c.digits);
        EXPECT_EQ(box->value, c.value);
        EXPECT_EQ(box->number->GetText(), c.shown);
        // This holds for the lone 0 as well: a typed zero counts as filled, although an empty box
        // also has the value 0.
        EXPECT_FALSE(box->isEmpty);
        EXPECT_EQ(stage.log.Count("No puedes meter más numeros!!"), c.refused);
    }
}

TEST_F(NumberSelectionTest, RemoveErasesTheWholeNumber)
{
    Type({4, 2});
    box->RemoveNumber();
    EXPECT_TRUE(box->isEmpty);
    EXPECT_EQ(box->value, 0);
    EXPECT_EQ(box->number->GetText(), "");
}

TEST_F(NumberSelectionTest, SelectingOneBoxDeselectsTheOther)
{
    stage.numerator->Select();
    EXPECT_EQ(stage.numerator->border->color, stage.numerator->selected);
    stage.denominator->Select();
    EXPECT_EQ(stage.manager->selectedNumber, stage.denominator);
    EXPECT_FALSE(stage.numerator->isSelected);
    EXPECT_EQ(stage.numerator->border->color, stage.numerator->nonSelected);
    EXPECT_TRUE(stage.denominator->isSelected);
}

TEST_F(NumberSelectionTest, ATapSelectsTheBox)
{
    stage.denominator->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(stage.manager->selectedNumber, stage.denominator);
}

TEST_F(NumberSelectionTest, AMarkedBoxIsCleanedWhenSelectedAgain)
{
    Type({7});
    box->MarkAsWrong();
    EXPECT_EQ(box->border->color, box->wrongAnswer);
    EXPECT_EQ(box->value, 7) << "marking keeps the number until the box is selected";

    box->Select();
    EXPECT_FALSE(box->markedAsWrong);
    EXPECT_TRUE(box->isEmpty);
    EXPECT_EQ(box->border->color, box->selected);
    // The mark is gone by now, so leaving the box and selecting it again keeps the 8; reselecting
    // erases a marked number, not an ordinary one.
    Type({8});
    box->Deselect();
    box->Select();
    EXPECT_EQ(box->value, 8);
}

} // namespace
