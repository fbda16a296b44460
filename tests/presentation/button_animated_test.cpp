/*
 * Drives an animated button through presses, releases, drags and clicks, and checks which
 * animation its player was last given and how many clicks it fired. The fixture builds a
 * one-button scene whose callback counts clicks. Tests then either queue pointer input, which
 * reaches the button through the engine's event system during a frame, or call the button's
 * handlers directly, which leaves that system out. Either way a frame runs before the animation is
 * checked.
 */
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "presentation/anim_curve_player.h"
#include "presentation/animation_so.h"
#include "presentation/button_animated.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;
// The button is 200 x 200 in the middle of the canvas.
constexpr engine::Vector2 kCentre{540, 960};

class ButtonAnimatedTest : public ::testing::Test {
protected:
    // The scene callback fills player and button, so both are null until LoadSceneNow has run it.
    // The button is given no animPlayer here, which leaves it to find the AnimCurvePlayer on its
    // own object.
    void SetUp() override
    {
        press.animationCurve = engine::AnimationCurve::Linear();
        release.animationCurve = engine::AnimationCurve::Linear();
        engine.RegisterScene("Stage", [this](engine::Scene& scene) {
            engine::GameObject* object = scene.CreateObject("Button");
            // Anchored at the middle with no offset, the button covers x 440 to 640 and y 860 to
            // 1060, so a point 60 units from kCentre is still on it.
            object->Transform().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
            object->AddComponent<engine::Image>();
            player = object->AddComponent<AnimCurvePlayer>();
            button = object->AddComponent<ButtonAnimated>();
            button->pressAnimSO = &press;
            button->releaseAnimSO = &release;
            button->AddOnClick([this] { ++clicks; });
        });
        engine.LoadSceneNow("Stage");
        engine.RunFrame(kFrame);
    }

    void Pointer(engine::PointerAction action, engine::Vector2 position)
    {
        engine::Input::QueuePointer(action, position);
        engine.RunFrame(kFrame);
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }

    // Members are destroyed in reverse order, so the engine goes before the two animations its
    // components point to and before the log capture.
    engine::LogCapture log;
    AnimationSO press;
    AnimationSO release;
    engine::Engine engine;
    AnimCurvePlayer* player = nullptr;
    ButtonAnimated* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonAnimatedTest, ACleanTapPlaysPressThenReleaseAndFiresOnce)
{
    Pointer(engine::PointerAction::Down, kCentre);
    EXPECT_EQ(player->animSO, &press) << "the player on the button's object was taken";
    EXPECT_TRUE(player->IsAnimPlaying());
    EXPECT_EQ(clicks, 0);

    RunFrames(3);
    Pointer(engine::PointerAction::Up, kCentre);
    EXPECT_EQ(player->animSO, &release);
    EXPECT_EQ(clicks, 1);

    // Twenty frames are a third of a second, enough for the release animation to end and for a
    // repeated click to show.
    RunFrames(20);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(player->IsAnimPlaying()) << "each animation played once";
}

TEST_F(ButtonAnimatedTest, TheKeyboardBridgeMakesTheSameTapFromCode)
{
    const engine::PointerEventData data;
    button->OnPointerDown(data);
    engine.RunFrame(kFrame);
    EXPECT_EQ(player->animSO, &press);

    button->OnPointerUp(data);
    button->OnPointerClick(data);
    engine.RunFrame(kFrame);
    EXPECT_EQ(player->animSO, &release);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonAnimatedTest, ADragReleasesTheButtonAndFiresNothing)
{
    Pointer(engine::PointerAction::Down, kCentre);
    // The pointer ends at y 1020, inside the button's edge at 1060, so the release comes from the
    // drag and not from leaving the button.
    Pointer(engine::PointerAction::Move, {kCentre.x, kCentre.y + 60});
    EXPECT_EQ(player->animSO, &release) << "released as soon as the drag begins";

    Pointer(engine::PointerAction::Up, {kCentre.x, kCentre.y + 60});
    EXPECT_EQ(clicks, 0);
}

// The event system already withholds the click after a drag, which hides whether the button
// keeps its own rule; calling its handlers directly leaves that rule alone to decide.
TEST_F(ButtonAnimatedTest, AClickAfterADragBeganFiresNothingEvenWhenItIsSent)
{
    const engine::PointerEventData data;
    button->OnPointerDown(data);
    engine.RunFrame(kFrame);
    button->OnBeginDrag(data);
    engine.RunFrame(kFrame);
    EXPECT_EQ(player->animSO, &release);

    button->OnPointerUp(data);
    button->OnPointerClick(data);
    engine.RunFrame(kFrame);
    EXPECT_EQ(clicks, 0);
}

// One input and what must hold after the frame that handles it; clicks is the running total within
// a case, not the step's own share.
struct FingerStep {
    engine::PointerAction action;
    engine::PointerId finger;
    engine::Vector2 at;
    bool looksPressed;
    int clicks;
};

TEST_F(ButtonAnimatedTest, EachFingerHasItsOwnTapAndTheLastOneOffReleasesTheButton)
{
    using A = engine::PointerAction;
    const engine::Vector2 below{kCentre.x, kCentre.y + 60};
    const engine::Vector2 elsewhere{100, 100};
    // In the first case finger 2 starts a drag while finger 1 still holds, so the button keeps
    // looking pressed; finger 1's up then clicks, and finger 2's up adds nothing. In the second,
    // finger 1's up clicks at once although finger 2 keeps the button down.
    const std::pair<const char*, std::vector<FingerStep>> cases[] = {
        {"a second finger dragged off spoils nothing",
         {{A::Down, 1, kCentre, true, 0},
          {A::Down, 2, kCentre, true, 0},
          {A::Move, 2, below, true, 0},
          {A::Up, 1, kCentre, false, 1},
          {A::Up, 2, below, false, 1}}},
        {"two fingers tapping make two taps",
         {{A::Down, 1, kCentre, true, 0},
          {A::Down, 2, kCentre, true, 0},
          {A::Up, 1, kCentre, true, 1},
          {A::Up, 2, kCentre, false, 2}}},
        {"a tap elsewhere leaves the press alone",
         {{A::Down, 1, kCentre, true, 0},
          {A::Down, 2, elsewhere, true, 0},
          {A::Up, 2, elsewhere, true, 0},
          {A::Up, 1, kCentre, false, 1}}},
    };
    for (const auto& [name, steps] : cases) {
        clicks = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const FingerStep& step = steps[i];
            engine::Input::QueuePointer(step.action, step.at, step.finger);
            engine.RunFrame(kFrame);
            EXPECT_EQ(player->animSO, step.looksPressed ? &press : &release) << name << ", " << i;
            EXPECT_EQ(clicks, step.clicks) << name << ", step " << i;
        }
        // Lets the release animation run out before the next case; each case ends with its fingers
        // lifted, so no press carries over.
        RunFrames(20);
    }
}

TEST_F(ButtonAnimatedTest, ANonInteractableButtonIgnoresEveryEvent)
{
    button->interactable = false;
    Pointer(engine::PointerAction::Down, kCentre);
    Pointer(engine::PointerAction::Up, kCentre);
    Pointer(engine::PointerAction::Down, kCentre);
    Pointer(engine::PointerAction::Move, {kCentre.x + 60, kCentre.y});

    // Direct calls skip the event system, so here the button itself has to turn the events down.
    const engine::PointerEventData data;
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    button->OnPointerClick(data);
    button->OnBeginDrag(data);
    RunFrames(2);

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(player->animSO, nullptr);
    EXPECT_FALSE(player->IsAnimPlaying());
}

TEST_F(ButtonAnimatedTest, ASecondPointerUpWithoutADownIsIgnored)
{
    Pointer(engine::PointerAction::Down, kCentre);
    Pointer(engine::PointerAction::Up, kCentre);
    RunFrames(20);
    // A release still playing here would make the last check meaningless, so the test stops if it
    // has not ended.
    ASSERT_FALSE(player->IsAnimPlaying());

    button->OnPointerUp(engine::PointerEventData{});
    engine.RunFrame(kFrame);
    EXPECT_FALSE(player->IsAnimPlaying()) << "the release animation did not play again";
}

TEST_F(ButtonAnimatedTest, AnAuthoredPlayerElsewhereIsKept)
{
    engine::GameObject* icon = engine.ActiveScene().CreateObject("Icon");
    AnimCurvePlayer* iconPlayer = icon->AddComponent<AnimCurvePlayer>();
    engine::GameObject* other = engine.ActiveScene().CreateObject("Other");
    // Kept inactive while its fields are set, because a button added to an active object looks for
    // its player at once, as the next test's warning before any frame shows. This object has no
    // player of its own, so ignoring iconPlayer would log that warning.
    other->SetActive(false);
    ButtonAnimated* otherButton = other->AddComponent<ButtonAnimated>();
    otherButton->animPlayer = iconPlayer;
    otherButton->pressAnimSO = &press;
    other->SetActive(true);

    otherButton->OnPointerDown(engine::PointerEventData{});
    engine.RunFrame(kFrame);
    EXPECT_EQ(iconPlayer->animSO, &press);
    EXPECT_FALSE(log.Contains("ButtonAnimated has no anim player"));
}

TEST_F(ButtonAnimatedTest, AButtonWithNoPlayerWarnsAndStillClicks)
{
    engine::GameObject* bare = engine.ActiveScene().CreateObject("Bare");
    ButtonAnimated* bareButton = bare->AddComponent<ButtonAnimated>();
    int bareClicks = 0;
    bareButton->AddOnClick([&bareClicks] { ++bareClicks; });
    // The warning is due as soon as the component is added, before any frame, and just once.
    EXPECT_EQ(log.Count("ButtonAnimated has no anim player"), 1);

    const engine::PointerEventData data;
    bareButton->OnPointerDown(data);
    engine.RunFrame(kFrame);
    bareButton->OnPointerUp(data);
    bareButton->OnPointerClick(data);
    engine.RunFrame(kFrame);
    EXPECT_EQ(bareClicks, 1);
}

} // namespace
