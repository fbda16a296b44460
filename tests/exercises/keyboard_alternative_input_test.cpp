/*
 * Sends physical key events through a running activity stage and checks what reaches the on-screen
 * keypad: the digits in the selected box, the button's animation and the box selection. A digit or
 * edit key acts in two steps, the press starting the button's press animation and the release
 * doing its work, while an arrow acts on the press alone. A release counts only if its press was
 * accepted, which ties the blocking tests to the typing ones. The stage's key helpers let the
 * handler react at once; where two edges must share a frame, the tests feed the input directly.
 */
#include "activity_stage.h"
#include "counting_activity.h"

#include "engine/input.h"
#include "exercises/keyboard_alternative_input.h"

#include <gtest/gtest.h>

namespace {

class KeyboardAlternativeInputTest : public ::testing::Test {
protected:
    // Begin leaves the numerator selected, so the tests can type without choosing a box first.
    void SetUp() override { stage.Begin(); }

    // The player's animSO is the last animation it was given: the stage's press or release asset,
    // or null if the button was never touched.
    AnimCurvePlayer* PlayerOf(ButtonAnimated* button)
    {
        return button->GetComponent<AnimCurvePlayer>();
    }

    ActivityStage<CountingActivity> stage;
};

TEST_F(KeyboardAlternativeInputTest, AKeyPressesOnDownAndTypesOnUp)
{
    AnimCurvePlayer* player = PlayerOf(stage.keys->button5);
    stage.PressKey(engine::KeyCode::Alpha5);
    EXPECT_EQ(player->animSO, &stage.press);
    EXPECT_TRUE(stage.numerator->isEmpty) << "nothing typed while the key is held";
    // Holding the key over several frames must not repeat or complete the press.
    stage.RunFrames(5);
    EXPECT_TRUE(stage.numerator->isEmpty);

    stage.ReleaseKey(engine::KeyCode::Alpha5);
    EXPECT_EQ(player->animSO, &stage.release);
    EXPECT_EQ(stage.numerator->value, 5);
    EXPECT_EQ(stage.numerator->number->GetText(), "5");
}

// A quick tap, or a window that slept through it, brings the press and the release in one frame.
TEST_F(KeyboardAlternativeInputTest, BothEdgesOfAKeyInOneFrameTypeOnceAndLeaveTheKeyUp)
{
    AnimCurvePlayer* player = PlayerOf(stage.keys->button5);
    // Both edges are recorded before any frame runs, so the handler meets them together. It has to
    // take the press first; the other way round nothing would be typed and the button would stay
    // down.
    engine::Input::BeginFrame();
    engine::Input::PressKey(engine::KeyCode::Alpha5);
    engine::Input::ReleaseKey(engine::KeyCode::Alpha5);
    stage.RunFrames(1);
    EXPECT_EQ(stage.numerator->value, 5);
    EXPECT_EQ(player->animSO, &stage.release);

    // Let go and pressed again in one frame: the first press types, the second waits for its
    // release.
    stage.PressKey(engine::KeyCode::Alpha7);
    // Here the key was already down, so the same two edges mean the opposite order: the release
    // completes the first 7 and turns 5 into 57, then the new press waits until its own release
    // makes it 577.
    engine::Input::BeginFrame();
    engine::Input::ReleaseKey(engine::KeyCode::Alpha7);
    engine::Input::PressKey(engine::KeyCode::Alpha7);
    stage.RunFrames(1);
    EXPECT_EQ(stage.numerator->value, 57);
    EXPECT_EQ(PlayerOf(stage.keys->button7)->animSO, &stage.press);
    stage.ReleaseKey(engine::KeyCode::Alpha7);
    EXPECT_EQ(stage.numerator->value, 577);
}

TEST_F(KeyboardAlternativeInputTest, TheNumericKeypadAndTheEditKeysReachTheSameButtons)
{
    stage.PressKey(engine::KeyCode::Keypad7);
    stage.ReleaseKey(engine::KeyCode::Keypad7);
    EXPECT_EQ(stage.numerator->value, 7);

    stage.PressKey(engine::KeyCode::Backspace);
    stage.ReleaseKey(engine::KeyCode::Backspace);
    EXPECT_TRUE(stage.numerator->isEmpty);

    // Cleared so that the single message counted below can only come from Return.
    stage.log.Clear();
    stage.PressKey(engine::KeyCode::Return);
    stage.ReleaseKey(engine::KeyCode::Return);
    EXPECT_EQ(stage.log.Count("ATENCION: La fraccion no esta rellena!"), 1) << "check ran";
}

TEST_F(KeyboardAlternativeInputTest, ABlockedKeypadIgnoresKeys)
{
    stage.manager->SetInputBlockerStatus(true);
    stage.PressKey(engine::KeyCode::Alpha5);
    stage.ReleaseKey(engine::KeyCode::Alpha5);
    EXPECT_TRUE(stage.numerator->isEmpty);
    // Null shows the press was dropped before it reached the button, not just that its digit was
    // discarded.
    EXPECT_EQ(PlayerOf(stage.keys->button5)->animSO, nullptr) << "no animation either";

    stage.manager->SetInputBlockerStatus(false);
    stage.PressKey(engine::KeyCode::Alpha5);
    stage.ReleaseKey(engine::KeyCode::Alpha5);
    EXPECT_EQ(stage.numerator->value, 5);
}

// A child who keeps a key down through the end of an answer routine must not type it then.
TEST_F(KeyboardAlternativeInputTest, APressBegunWhileBlockedDoesNotTypeWhenReleasedAfterTheBlock)
{
    // A 5 is already in the box, so a stray second digit would show as 55.
    stage.PressKey(engine::KeyCode::Alpha5);
    stage.ReleaseKey(engine::KeyCode::Alpha5);
    ASSERT_EQ(stage.numerator->value, 5);
    stage.manager->SetInputBlockerStatus(true);
    // The block is in force only while the key goes down. The later release finds the keypad open
    // but has no accepted press to complete.
    stage.PressKey(engine::KeyCode::Alpha5);
    stage.manager->SetInputBlockerStatus(false);
    stage.ReleaseKey(engine::KeyCode::Alpha5);
    EXPECT_EQ(stage.numerator->value, 5);
}

TEST_F(KeyboardAlternativeInputTest, EitherArrowTogglesBetweenTheBoxes)
{
    ASSERT_TRUE(stage.numerator->isSelected);
    stage.PressKey(engine::KeyCode::DownArrow);
    EXPECT_TRUE(stage.denominator->isSelected);
    EXPECT_FALSE(stage.numerator->isSelected);
    stage.ReleaseKey(engine::KeyCode::DownArrow);
    EXPECT_TRUE(stage.denominator->isSelected) << "only the key going down toggles";

    // The same arrow leads back to the numerator, so the key's direction plays no part.
    stage.PressKey(engine::KeyCode::DownArrow);
    EXPECT_TRUE(stage.numerator->isSelected);
    stage.ReleaseKey(engine::KeyCode::DownArrow);
    stage.PressKey(engine::KeyCode::UpArrow);
    EXPECT_TRUE(stage.denominator->isSelected);
}

TEST_F(KeyboardAlternativeInputTest, AnArrowWithNoBoxSelectedSelectsTheDenominator)
{
    // With nothing selected there is no box to toggle from, and the denominator is taken, just as
    // when the numerator is selected.
    stage.manager->DeselectAllEditableNumbers();
    stage.PressKey(engine::KeyCode::UpArrow);
    EXPECT_EQ(stage.manager->selectedNumber, stage.denominator);
}

TEST_F(KeyboardAlternativeInputTest, WithoutBoxesTheArrowsDoNothing)
{
    // With no selectors to switch between, the selection made by Begin has to survive the key
    // press.
    stage.keys->numeratorSelector = nullptr;
    stage.keys->denoSelector = nullptr;
    stage.PressKey(engine::KeyCode::DownArrow);
    EXPECT_TRUE(stage.numerator->isSelected);
}

} // namespace
