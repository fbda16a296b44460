/*
 * Plays the activity through ActividadHarness and checks what a player would see and hear, what is
 * stored and what is reported. Each test builds its own harness, so scores, events and sounds
 * start afresh. Most expectations hang on one timeline: 3.5 s of intro without a tutorial, 120 s
 * of countdown, then holds of 1 s after a right answer and 1.5 s after a wrong one, counted in
 * frames of 1/60 s. The helpers read scene objects by path and turn exercises and events into
 * values that compare directly.
 */
#include "actividad_harness.h"

#include "activity_scene/activity_manager.h"
#include "data/data_manager.h"
#include "engine/fade_group.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "exercises/activity_operacion.h"
#include "exercises/number_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

std::string LabelText(ActividadHarness& game, const std::string& path)
{
    engine::GameObject* object = game.Find(path);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A missing object fails here; an object without a label just gives an empty
    // text.
    EXPECT_NE(object, nullptr) << path;
    auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->GetText() : std::string();
}

bool Active(ActividadHarness& game, const std::string& path)
{
    engine::GameObject* object = game.Find(path);
    // A missing object counts as inactive and records no failure of its own, unlike in LabelText.
    return object && object->ActiveInHierarchy();
}

using Fractions = std::array<std::string, 4>;

Fractions PosedFractions(const Ejercicio& exercise)
{
    // Numerator before denominator, first fraction before second: the same order and text form as
    // ShownFractions, so the two can be compared directly.
    return {std::to_string(exercise.fraccionPropuesta1[0]),
            std::to_string(exercise.fraccionPropuesta1[1]),
            std::to_string(exercise.fraccionPropuesta2[0]),
            std::to_string(exercise.fraccionPropuesta2[1])};
}

// What the player reads, so a new exercise that is recorded but not drawn is caught.
Fractions ShownFractions(ActividadHarness& game)
{
    return {LabelText(game, "frac1/numerador"), LabelText(game, "frac1/denominador"),
            LabelText(game, "frac2/numerador"), LabelText(game, "frac2/denominador")};
}

std::vector<std::string> EventNames(const ActividadHarness& game)
{
    std::vector<std::string> names;
    for (const auto& event : game.analytics.Events()) {
        names.push_back(event.name);
    }
    return names;
}

TEST(ActividadSceneTest, WithoutTutorialTheActivityStartsThreeAndAHalfSecondsAfterTheFirstFrame)
{
    ActividadHarness game;
    // Stops one frame short of the start, so the single frame below is the one that must unblock
    // input, set maxTime and select the numerator.
    game.RunUntil(3.5 - ActividadHarness::kDt);
    EXPECT_TRUE(game.InputBlocked());
    EXPECT_EQ(game.Activity().maxTime, 0) << "not started yet";
    game.Frames(1);
    EXPECT_NEAR(engine::Time::GameTime(), 3.5, 1e-4);
    EXPECT_FALSE(game.InputBlocked());
    EXPECT_EQ(game.Activity().maxTime, 120);
    EXPECT_TRUE(game.Numerator().isSelected);
    // Compares the whole list, so an extra, missing or reordered event fails too.
    EXPECT_EQ(EventNames(game),
              (std::vector<std::string>{"scene_activity", "event_activity_Start_SUMA_Y_RESTA_V0"}));
}

TEST(ActividadSceneTest, TapsOnTheKeypadFillTheSelectedBoxAndTheArrowsAreNotNeeded)
{
    ActividadHarness game;
    game.SkipIntro();
    game.TypeNumber(72);
    EXPECT_EQ(game.Numerator().value, 72);
    EXPECT_EQ(LabelText(game, "numeradorUser/number"), "72");
    game.Tap("denominadorUser/background");
    EXPECT_TRUE(game.Denominator().isSelected);
    EXPECT_FALSE(game.Numerator().isSelected);
    // The 5 goes to the denominator and is then erased; the 72 must survive both, which shows that
    // typing and erasing touch the selected box alone.
    game.TypeNumber(5);
    game.Tap("Keypad/buttonErase");
    EXPECT_TRUE(game.Denominator().isEmpty);
    EXPECT_EQ(game.Numerator().value, 72);
}

TEST(ActividadSceneTest, ARightAnswerScoresShowsThePanelAndPosesANewExerciseAfterOneSecond)
{
    ActividadHarness game;
    game.SkipIntro();
    ActivityOperacion& activity = game.Activity();
    // A copy, because the activity replaces its exercise while this test still needs the old one
    // for comparison.
    const Ejercicio first = activity.GetEjercicio();
    game.TypeAnswer(activity.numResult, activity.denResult);
    game.TapCheck();
    EXPECT_EQ(activity.currentScore, 10);
    EXPECT_TRUE(game.InputBlocked());
    EXPECT_TRUE(Active(game, "rightMessageWithScoreGO"));
    EXPECT_FALSE(Active(game, "rightMessageWithScoreGO/comboCounterGO"))
        << "combo 1 shows no badge";
    EXPECT_EQ(LabelText(game, "currentScoreText"), "10");
    EXPECT_NE(
        std::find(game.EffectsPlayed().begin(), game.EffectsPlayed().end(), "Sounds/right.wav"),
        game.EffectsPlayed().end());
    // The second is 60 frames counted from the end of the tap: after 59 input is still blocked,
    // and the 60th brings the new exercise.
    game.Frames(59);
    EXPECT_TRUE(game.InputBlocked());
    EXPECT_EQ(PosedFractions(activity.GetEjercicio()), PosedFractions(first))
        << "the exercise stays until the second is over";
    game.Frames(1);
    EXPECT_FALSE(game.InputBlocked());
    const Ejercicio& next = activity.GetEjercicio();
    EXPECT_NE(PosedFractions(next), PosedFractions(first));
    EXPECT_EQ(ShownFractions(game), PosedFractions(next));
    EXPECT_TRUE(game.Numerator().isEmpty);
    EXPECT_TRUE(game.Numerator().isSelected);
}

TEST(ActividadSceneTest, ComboGrowsAndAWrongAnswerResetsIt)
{
    ActividadHarness game;
    game.SkipIntro();
    ActivityOperacion& activity = game.Activity();
    for (int i = 0; i < 3; ++i) {
        // The results are read anew on each pass, since every right answer poses another exercise.
        // The 61 frames below outlast the 60-frame hold, so the next taps get through.
        game.TypeAnswer(activity.numResult, activity.denResult);
        game.TapCheck();
        game.Frames(61);
    }
    // The combo multiplies the 10 points: 10 + 20 + 30 = 60. After the reset a right answer is
    // worth 10 again, which gives the 70 below.
    EXPECT_EQ(activity.currentScore, 60);
    EXPECT_EQ(LabelText(game, "comboCountText"), "X3");
    game.TypeAnswer(activity.numResult + 1, activity.denResult);
    game.TapCheck();
    EXPECT_EQ(activity.comboCount, 0);
    // A wrong answer holds input for 90 frames, so one more is run. The exercise stays the same,
    // and its results can be typed right afterwards.
    game.Frames(91);
    game.TypeAnswer(activity.numResult, activity.denResult);
    game.TapCheck();
    EXPECT_EQ(activity.currentScore, 70);
}

TEST(ActividadSceneTest, AWrongAnswerMarksTheWrongBoxBlocksForOneAndAHalfSecondsAndKeepsTheExercise)
{
    ActividadHarness game;
    game.SkipIntro();
    ActivityOperacion& activity = game.Activity();
    const int num = activity.numResult;
    const int den = activity.denResult;
    // Only the denominator is off by one, so the test can tell a mark on the wrong box from a mark
    // on both.
    game.TypeAnswer(num, den + 1);
    game.TapCheck();
    EXPECT_TRUE(Active(game, "wrongMessageGO"));
    EXPECT_FALSE(game.Numerator().markedAsWrong);
    EXPECT_TRUE(game.Denominator().markedAsWrong);
    EXPECT_TRUE(game.InputBlocked());
    // 89 frames end just inside the 1.5 s hold of 90, and two more end just past it.
    game.Frames(89);
    EXPECT_TRUE(game.InputBlocked());
    game.Frames(2);
    EXPECT_FALSE(game.InputBlocked());
    EXPECT_EQ(activity.numResult, num);
    EXPECT_EQ(activity.denResult, den);
    game.Tap("denominadorUser/background");
    EXPECT_TRUE(game.Denominator().isEmpty) << "a wrong box empties when selected again";
}

TEST(ActividadSceneTest, SkipsPoseNewExercisesUntilNoneAreLeftAndDimTheArea)
{
    ActividadHarness game;
    game.SkipIntro();
    // The run starts with three skips, so the first tap leaves 2. The fills go out from the third
    // down: with 2 left, skipFill3 is off while skipFill2 and skipFill1 stay on.
    for (int skipsLeft : {2, 1, 0}) {
        game.Tap("buttonSkip");
        EXPECT_EQ(game.Manager().gameStatusSO->currentSkipsLeft, skipsLeft);
        EXPECT_EQ(game.Manager().skipFill3->Enabled(), skipsLeft >= 3);
        EXPECT_EQ(game.Manager().skipFill2->Enabled(), skipsLeft >= 2);
        EXPECT_EQ(game.Manager().skipFill1->Enabled(), skipsLeft >= 1);
    }
    EXPECT_FLOAT_EQ(game.Manager().skipsCG->alpha, 0.1f);
    // Copied before the fourth tap, which finds no skip left and must change neither the exercise
    // nor the score.
    const Ejercicio before = game.Activity().GetEjercicio();
    game.Tap("buttonSkip");
    EXPECT_EQ(game.Activity().GetEjercicio().fraccionPropuesta1, before.fraccionPropuesta1);
    EXPECT_EQ(game.Activity().currentScore, 0);
}

int Played(const ActividadHarness& game, const std::string& clip)
{
    const std::vector<std::string> played = game.EffectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

// The countdown ends 3.5 + 120 s after the first frame; the answer in the boxes at that moment is
// judged once: after the score was taken when nobody checked it, not again when its routine runs.
TEST(ActividadSceneTest, WhenTimeRunsOutTheAnswerInTheBoxesIsJudgedExactlyOnce)
{
    struct Case {
        const char* what;
        bool right;
        std::optional<double> checkedBeforeTheEnd;
        int storedScore;
        int rightSounds;
        int wrongSounds;
    };
    // In the first case the score is stored before the unchecked answer is judged, so 0 is stored
    // although the right sound plays once. In the other two the check's own routine (1 s or 1.5 s)
    // is still running when the countdown ends, and the answer must not be judged a second time.
    const Case cases[] = {
        {"right, not checked", true, std::nullopt, 0, 1, 0},
        {"right, checked during the last second", true, 0.5, 10, 1, 0},
        {"wrong, checked during the last second and a half", false, 1.0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActividadHarness game;
        game.SkipIntro();
        ActivityOperacion& activity = game.Activity();
        const int numerator = c.right ? activity.numResult : activity.numResult + 1;
        game.TypeAnswer(numerator, activity.denResult);
        if (c.checkedBeforeTheEnd) {
            // For the second case this is 3.5 + 120 - 0.5 = 123 s, so the 1 s hold of a right
            // answer ends after the countdown does.
            game.RunUntil(3.5 + 120 - *c.checkedBeforeTheEnd);
            game.TapCheck();
        }
        game.RunUntil(3.5 + 120 + 2);
        EXPECT_TRUE(ActivityGeneric::endOfActivity);
        EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SUMA_Y_RESTA, 0), c.storedScore);
        EXPECT_EQ(activity.rightsCount, c.rightSounds);
        // The label also counts the late judgement: in the first case it shows 10 while the stored
        // score stays 0.
        EXPECT_EQ(LabelText(game, "currentScoreText"), c.right ? "10" : "0");
        EXPECT_EQ(Played(game, "Sounds/right.wav"), c.rightSounds);
        EXPECT_EQ(Played(game, "Sounds/wrong.wav"), c.wrongSounds);
        const auto& last = game.analytics.Events().back();
        EXPECT_EQ(last.name, "event_activity_End_SUMA_Y_RESTA_V0");
        ASSERT_EQ(last.params.size(), 1u);
        // The reported count follows the stored score, not rightsCount: 10 / 10 = 1 in the second
        // case, and 0 in the first even though rightsCount is 1 there.
        EXPECT_EQ(last.params[0], (std::pair<std::string, int>{"aciertos", c.storedScore / 10}));
    }
}

TEST(ActividadSceneTest, BehindTheEndDisplayThePhysicalKeyboardNoLongerReachesTheActivity)
{
    ActividadHarness game;
    game.SkipIntro();
    // One second past the end of the countdown, when the end display is up.
    game.RunUntil(3.5 + 121);
    ActivityOperacion& activity = game.Activity();
    // Selected directly instead of by a tap, so that a lack of selection cannot be the reason why
    // the keys have no effect.
    activity.numeradorUser->Select();
    // These keys spell the right answer, with Down after each number and Return at the end. If
    // they reached the activity, the box would fill and rightsCount would rise.
    for (int digit : {activity.numResult, activity.denResult}) {
        for (char c : std::to_string(digit)) {
            game.Key(*engine::Input::KeyFromName(std::string(1, c)));
        }
        game.Key(engine::KeyCode::DownArrow);
    }
    game.Key(engine::KeyCode::Return);
    game.Frames(90);
    EXPECT_TRUE(activity.numeradorUser->isEmpty);
    EXPECT_EQ(activity.rightsCount, 0);
    EXPECT_EQ(LabelText(game, "currentScoreText"), "0");
}

TEST(ActividadSceneTest, ABetterScoreIsStoredAsTheNewBestAndTheEndDisplaySaysSo)
{
    ActividadHarness game;
    game.SkipIntro();
    ActivityOperacion& activity = game.Activity();
    game.TypeAnswer(activity.numResult, activity.denResult);
    game.TapCheck();
    game.RunUntil(3.5 + 121);
    // The harness starts with an empty store, so the 10 points of a single right answer are
    // already a new best.
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SUMA_Y_RESTA, 0), 10);
    EXPECT_TRUE(Active(game, "newScoreGO"));
    EXPECT_FALSE(Active(game, "normalScoreGO"));
    EXPECT_EQ(LabelText(game, "scoreSDF"), "10");
    const std::vector<std::string> played = game.EffectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/new_best.wav"), 1);
}

TEST(ActividadSceneTest, TheTutorialWaitsForATapAndThenFadesOut)
{
    ActividadHarness game({.tutorials = true});
    game.RunUntil(2.5);
    EXPECT_TRUE(game.Manager().bShowingTutorial);
    EXPECT_TRUE(Active(game, "sumaRestaTutorialGO"));
    game.Tap("inputBlockerGO");
    // The flag drops with the tap, but the tutorial's objects stay active while they fade, hence
    // the 60 frames before the next check.
    EXPECT_FALSE(game.Manager().bShowingTutorial);
    game.Frames(60);
    EXPECT_FALSE(Active(game, "tutorials"));
    // 1.5 s is 90 frames; the other five are slack for the frame on which the fade ended.
    game.Frames(95);
    EXPECT_FALSE(game.InputBlocked()) << "the activity starts 1.5 s after the tutorial has gone";
}

bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    // The comparisons are strict, so rectangles that merely touch do not overlap: with one
    // spanning x from 0 to 10 and the other starting at 10, 10 < 10 is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

engine::Rect WorldRect(ActividadHarness& game, const std::string& path)
{
    engine::GameObject* object = game.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->Transform().WorldRect() : engine::Rect{};
}

TEST(ActividadSceneTest, TheScorePopStaysClearOfTheTitleWhileItRisesAndFades)
{
    ActividadHarness game;
    game.SkipIntro();
    // Measured once, before the answer; the pop is measured again on each frame because it moves.
    const engine::Rect title = WorldRect(game, "exerciseTitleText");
    game.TypeAnswer(game.Activity().numResult, game.Activity().denResult);
    game.TapCheck();
    engine::GameObject* pop = game.Find("scoreToAdd");
    int shownFrames = 0;
    int overTitleFrames = 0;
    // Each pass looks at the current frame before running the next, so the frame on which the
    // check ended is included. The 60 passes cover the second before the new exercise.
    for (int frame = 0; frame < 60; ++frame, game.Frames(1)) {
        if (pop->GetComponent<engine::FadeGroup>()->alpha > 0) {
            ++shownFrames;
            overTitleFrames += Overlap(pop->Transform().WorldRect(), title) ? 1 : 0;
        }
    }
    // Without this minimum, a pop that never appeared would pass the overlap check below.
    EXPECT_GT(shownFrames, 30);
    EXPECT_EQ(overTitleFrames, 0);
}

// Where the hand rests while it presses, and what it presses then: the hand must touch the
// target with its fingertip and cover no more than the target's lower edge.
TEST(ActividadSceneTest, TheTutorialHandPressesEachTargetAtItsLowerEdgeLeavingItsFaceInSight)
{
    // The fingertip in tutorial_hand.svg, drawn 160 px square.
    constexpr engine::Vector2 kFingertip{66, 8};
    const std::string demo = "tutorials/sumaRestaTutorialGO/card/demo/";
    // The order counts: `pressed` must equal this list, so the demonstration has to visit the
    // targets in this sequence.
    const std::vector<std::string> targets = {"keyTop", "bottom", "keyBottom", "keyCheck"};
    ActividadHarness game({.tutorials = true});
    engine::GameObject* hand = game.Find("tutorials/sumaRestaTutorialGO/hand");
    ASSERT_NE(hand, nullptr);
    // Waits for the hand for at most 300 frames, so a demonstration that never starts fails the
    // assertion below instead of looping forever.
    for (int frame = 0; frame < 5 * 60 && !hand->ActiveInHierarchy(); ++frame) {
        game.Frames(1);
    }
    ASSERT_TRUE(hand->ActiveInHierarchy());
    std::vector<std::string> pressed;
    std::vector<std::string> hidden;
    engine::Rect last = hand->Transform().WorldRect();
    for (int frame = 0; frame < 8 * 60 && hand->ActiveInHierarchy(); ++frame) {
        game.Frames(1);
        const engine::Rect now = hand->Transform().WorldRect();
        // A target counts only while the hand has not moved since the previous frame, so keys it
        // merely passes over are ignored.
        const bool resting = now.x == last.x && now.y == last.y;
        last = now;
        // The offset is added unscaled to the corner of the hand's rectangle, so kFingertip has to
        // change if the hand is drawn at another size.
        const engine::Vector2 tip{now.x + kFingertip.x, now.y + kFingertip.y};
        for (const std::string& target : targets) {
            const engine::Rect key = WorldRect(game, demo + target);
            if (!resting || !key.Contains(tip)) {
                continue;
            }
            // A long rest on one target gives one entry, but coming back to it after another
            // target adds a second and breaks the comparison with `targets`.
            if (pressed.empty() || pressed.back() != target) {
                pressed.push_back(target);
                // y grows downwards, so the tip must be in the lowest 15 % of the target: on a key
                // from y = 100 to 200 it may rest at 185 or below.
                if (tip.y < key.y + key.height * 0.85f) {
                    hidden.push_back(target);
                }
            }
        }
    }
    EXPECT_EQ(pressed, targets);
    EXPECT_EQ(hidden, std::vector<std::string>{});
}

TEST(ActividadSceneTest, TheTutorialAlsoEndsWhenItsDemonstrationEnds)
{
    ActividadHarness game({.tutorials = true});
    // No tap is sent, so only the tutorial itself can have cleared the flag by 8 s.
    game.RunUntil(8);
    EXPECT_FALSE(game.Manager().bShowingTutorial);
}

TEST(ActividadSceneTest, TheTimerLabelCanBeHiddenButTheActivityStillEnds)
{
    ActividadHarness game({.showTimer = false});
    EXPECT_FALSE(game.Manager().timerDisplay->Enabled());
    // The countdown must run its full 120 s with the label disabled; the extra second leaves room
    // for the end to take effect.
    game.RunUntil(3.5 + 121);
    EXPECT_TRUE(ActivityGeneric::endOfActivity);
}

TEST(ActividadSceneTest, AVariantOtherThanZeroOrOneHasNoCountdownAndEndsAtOnce)
{
    // Created before the harness, so messages logged while the scene loads are captured as well.
    engine::LogCapture capture;
    ActividadHarness game({.variant = 7});
    game.SkipIntro();
    game.Frames(2);
    EXPECT_TRUE(capture.Contains("No hay game time para la variante 7"));
    EXPECT_TRUE(ActivityGeneric::endOfActivity);
}

// Left just before the countdown ends: the run must end at the tap, not behind the curtains.
TEST(ActividadSceneTest, TheBackButtonAbandonsOnceAndNothingOfTheRunIsStoredOrReportedAsAnEnd)
{
    ActividadHarness game({.kind = ActivityKind::MULTIPLICA});
    game.SkipIntro();
    // A right answer first gives the run a score; otherwise the stored 0 checked at the end would
    // prove nothing.
    game.TypeAnswer(game.Activity().numResult, game.Activity().denResult);
    game.TapCheck();
    // 0.2 s before the countdown ends. The two taps take 4 frames, about 0.07 s, so both fall
    // before the end, and the run to 126.5 s passes the moment when an end event would have been
    // sent.
    game.RunUntil(3.5 + 119.8);
    game.Tap("backButton");
    game.Tap("backButton");
    game.RunUntil(3.5 + 123);
    const std::vector<std::string> events = EventNames(game);
    EXPECT_EQ(std::count(events.begin(), events.end(), "action_activity_Abandon_MULTIPLICA_V0"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "event_activity_End_MULTIPLICA_V0"), 0);
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::MULTIPLICA, 0), 0);
    EXPECT_EQ(game.GetEngine().ActiveScene().Name(), ActivityManager::kSelectorScene);
}

// The back key is a way out wherever the back button could be tapped: not while an answer holds
// input back, and not behind the end display, whose buttons lead on.
TEST(ActividadSceneTest, TheBackKeyLeavesLikeTheBackButtonWhenATapCouldReachIt)
{
    ActividadHarness game({.kind = ActivityKind::MULTIPLICA});
    game.SkipIntro();
    game.TypeAnswer(game.Activity().numResult, game.Activity().denResult);
    game.TapCheck();
    game.Key(engine::KeyCode::Escape);
    // Reads the events again on each call, so the same check serves before and after the second
    // key press.
    const auto abandons = [&game] {
        const std::vector<std::string> events = EventNames(game);
        return std::count(events.begin(), events.end(), "action_activity_Abandon_MULTIPLICA_V0");
    };
    EXPECT_EQ(abandons(), 0) << "the right answer's second holds input back";
    // Longer than the 60-frame hold of the right answer, so the next Escape comes when the back
    // button could be tapped again.
    game.Frames(90);
    game.Key(engine::KeyCode::Escape);
    game.Frames(120);
    EXPECT_EQ(abandons(), 1);
    EXPECT_EQ(game.GetEngine().ActiveScene().Name(), ActivityManager::kSelectorScene);
}

TEST(ActividadSceneTest, BehindTheEndDisplayTheBackKeyDoesNotAbandonTheFinishedRun)
{
    ActividadHarness game;
    game.SkipIntro();
    game.RunUntil(3.5 + 121);
    game.Key(engine::KeyCode::Escape);
    game.Frames(120);
    const std::vector<std::string> events = EventNames(game);
    // Matches the prefix alone, so an abandon event of any kind or variant would be counted.
    EXPECT_EQ(std::count_if(
                  events.begin(), events.end(),
                  [](const std::string& e) { return e.starts_with("action_activity_Abandon"); }),
              0);
    // The 120 frames above are as long as the wait that brings up the selector in the previous
    // test, so a scene change would have shown by now.
    EXPECT_EQ(game.GetEngine().ActiveScene().Name(), "Actividad");
}

} // namespace
