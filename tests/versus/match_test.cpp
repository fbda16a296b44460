/*
 * Plays whole matches through MatchHarness and checks the rules both halves share. Both players
 * walk one series of exercises, each at a position equal to what they solved plus what they
 * skipped, and several tests compare a player with the slot at that position. Most tests first run
 * to kPlaying, because touches are blocked during the countdown, then tap or answer and read the
 * players' state. Since taps and answers run frames themselves, the order of calls also decides
 * the game time at which each check is made.
 */
#include "match_harness.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_settings_so.h"
#include "exercises/number_selection.h"
#include "presentation/curtains_manager.h"
#include "versus/activity_generic_1vs1.h"
#include "versus/activity_manager_1vs1.h"
#include "versus/activity_player_counter_1vs1.h"
#include "versus/activity_player_counter_fill_1vs1.h"
#include "versus/player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Compares the written fractions and not their values, so 1/2 and 2/4 count as different
// exercises.
bool SameExercise(const Ejercicio& a, const Ejercicio& b)
{
    return a.fraccionPropuesta1 == b.fraccionPropuesta1 &&
           a.fraccionPropuesta2 == b.fraccionPropuesta2 &&
           a.solution.numerador == b.solution.numerador &&
           a.solution.denominador == b.solution.denominador && a.signoOperacion == b.signoOperacion;
}

// The order matters: position 0 is a bar, 1 a multiplication, 2 a division, and position 3 is a
// bar again.
const std::vector<ActivityKind> kThreeKinds = {ActivityKind::REPRESENTA, ActivityKind::MULTIPLICA,
                                               ActivityKind::DIVIDE};

// Each test gets a fresh match with the default seed, so the series is the same on every run. The
// log is declared before the game and so also captures what is written while the match is being
// built.
class MatchTest : public ::testing::Test {
protected:
    // Where each player stands: the exercise and the activity serving it are those of their
    // position in the shared series.
    void ExpectAtPosition(int player, int position)
    {
        ActivityManager1vs1& match = game.Manager();
        Player& p = game.PlayerOf(player);
        // Solved and skipped exercises both move a player on: one solved and one skipped put them
        // at position 2, just as two skips do.
        EXPECT_EQ(p.solvedActivities + p.nSkipsUsed, position) << "player " << player;
        const auto& expected = match.ejercicios[static_cast<std::size_t>(position)];
        ASSERT_TRUE(expected.has_value());
        EXPECT_TRUE(SameExercise(p.current_ejercicio, *expected)) << "player " << player;
        EXPECT_TRUE(SameExercise(p.current_activity->ejercicio, *expected)) << "player " << player;
        // The list of kinds is shorter than the series and wraps round: with three kinds, position
        // 3 gives 3 % 3 = 0, the first kind again.
        const ActivityKind kind =
            match.activities[static_cast<std::size_t>(position) % match.activities.size()];
        // Both players are held to the same object for a kind; the screen that must be showing is
        // reached through each player's own activity.
        EXPECT_EQ(&p.current_activity->Owner(), match.GetActivityGameObjectFromActivityKind(kind));
        EXPECT_TRUE(p.current_activity->activityUI->ActiveInHierarchy());
        EXPECT_FALSE(p.inputBlocker->ActiveSelf());
    }

    engine::LogCapture log;
    MatchHarness game{{.kinds = kThreeKinds}};
};

TEST_F(MatchTest, TheSeriesTakesTheKindsInTurnAndHoldsASlotForEverySkip)
{
    game.Frames(1);
    const GameSettingsSO& settings = game.Tuning().gameSettings;
    ActivityManager1vs1& match = game.Manager();
    EXPECT_EQ(match.activities, kThreeKinds);
    // With a slot for every skip on top of the exercises needed to win, a player who uses all the
    // skips still has a full series left to solve.
    ASSERT_EQ(match.ejercicios.size(),
              static_cast<std::size_t>(settings.nEjercicios1vs1 + settings.maxSkips));
    for (std::size_t i = 0; i < match.ejercicios.size(); ++i) {
        ASSERT_TRUE(match.ejercicios[i].has_value()) << i;
        // Bar exercises carry "¿?" in place of an operation sign, which is how they are told apart
        // from the multiplications and divisions here.
        const bool bar = kThreeKinds[i % 3] == ActivityKind::REPRESENTA;
        EXPECT_EQ(match.ejercicios[i]->signoOperacion == "¿?", bar) << i;
    }
}

TEST_F(MatchTest, BothPlayersMeetTheSameExerciseAtTheSamePositionAlsoAfterSkips)
{
    game.RunUntil(MatchHarness::kPlaying);
    ExpectAtPosition(1, 0);
    ExpectAtPosition(2, 0);
    // Equal child counts mean that both halves drew the same number of parts for the shared bar.
    EXPECT_EQ(game.In(1, "activity_representa/fractionBar")->Children().size(),
              game.In(2, "activity_representa/fractionBar")->Children().size());

    // Player 1 gets to position 2 with one solved and one skipped, player 2 with two skips, so the
    // shared position is reached by different routes.
    game.AnswerRight(1);
    game.Skip(1);
    game.Skip(2);
    game.Skip(2);
    ExpectAtPosition(1, 2);
    ExpectAtPosition(2, 2);
    // Position 2 is a division for both, shown alike in both halves.
    for (const char* label : {"activity_operacion/frac1/numerador", "activity_operacion/signo",
                              "activity_operacion/frac2/denominador"}) {
        const auto* one = game.In(1, label)->GetComponent<engine::TextLabel>();
        const auto* two = game.In(2, label)->GetComponent<engine::TextLabel>();
        EXPECT_EQ(one->GetText(), two->GetText()) << label;
    }
    EXPECT_EQ(game.PlayerOf(1).solvedActivities, 1);
    EXPECT_EQ(game.PlayerOf(2).solvedActivities, 0);
}

TEST_F(MatchTest, ARightAnswerMovesOnlyThatPlayerOnAndAWrongOneMarksOnlyTheWrongBoxes)
{
    game.RunUntil(MatchHarness::kPlaying);
    Player& one = game.PlayerOf(1);
    Player& two = game.PlayerOf(2);
    // Taken as a copy, because the right answer below replaces the player's current exercise.
    const Solution solution = one.current_ejercicio.solution;
    // A fraction of the same value is right too.
    game.Answer(1, solution.numerador * 2, solution.denominador * 2);
    EXPECT_EQ(one.solvedActivities, 1);
    EXPECT_EQ(two.solvedActivities, 0);
    ExpectAtPosition(1, 1);
    ExpectAtPosition(2, 0);
    EXPECT_EQ(one.numeradorUser->value, 0) << "the next exercise starts with empty boxes";
    EXPECT_EQ(one.number_selected, one.numeradorUser);

    // Player 2's bar against a typed denominator one part too many.
    const Solution bar = two.current_ejercicio.solution;
    // One more than a denominator above 1 is neither a divisor nor a multiple of it, so that box
    // is marked, while the numerator is the expected one and stays unmarked.
    game.Answer(2, bar.numerador, bar.denominador + 1);
    EXPECT_EQ(two.solvedActivities, 0);
    EXPECT_FALSE(two.numeradorUser->markedAsWrong);
    EXPECT_TRUE(two.denominadorUser->markedAsWrong);
    EXPECT_FALSE(one.denominadorUser->markedAsWrong);
    ExpectAtPosition(2, 0);
    // Corrected, the same exercise is taken.
    game.Answer(2, bar.numerador, bar.denominador);
    EXPECT_EQ(two.solvedActivities, 1);
}

TEST_F(MatchTest, EachPlayerHasThreeSkipsAndTheLastDimsTheirSkipArea)
{
    game.RunUntil(MatchHarness::kPlaying);
    Player& one = game.PlayerOf(1);
    // The marks go out from the third to the first: after one skip marks 1 and 2 are lit, after
    // two only mark 1, after three none.
    for (int skip = 1; skip <= 3; ++skip) {
        game.Skip(1);
        EXPECT_EQ(one.nSkipsUsed, skip);
        EXPECT_EQ(one.skipFill1->Enabled(), skip < 3);
        EXPECT_EQ(one.skipFill2->Enabled(), skip < 2);
        EXPECT_FALSE(one.skipFill3->Enabled());
    }
    EXPECT_FLOAT_EQ(one.skipsCG->alpha, 0.1f);
    EXPECT_FALSE(one.skipsCG->interactable);
    // A fourth tap meets an area that no longer takes input, so neither the skip count nor the
    // position may change.
    game.Skip(1);
    EXPECT_EQ(one.nSkipsUsed, 3);
    ExpectAtPosition(1, 3);
    EXPECT_EQ(game.PlayerOf(2).nSkipsUsed, 0);
    EXPECT_FLOAT_EQ(game.PlayerOf(2).skipsCG->alpha, 1);
}

// The scene starts at its first frame; each half counts down on its own clock, both at once.
TEST_F(MatchTest, EachHalfCountsDownWithItsTicksAndTakesNoTouchesUntilGo)
{
    game.Frames(1);
    // The countdown is timed from the scene's first frame, so the sample times below are offsets
    // from this moment and not absolute game times.
    const double start = engine::Time::GameTime();
    Player& two = game.PlayerOf(2);
    // The two sound counts are running totals over both halves, since the play records do not say
    // which half a sound came from.
    struct Step {
        double at;
        const char* shown;
        int ticks;
        int gos;
    };
    // Samples fall halfway between changes, clear of rounding at the edges. Each number adds two
    // ticks, one per half, so three numbers give 6. At 4.5 s the label still holds "1", but it is
    // disabled by then and the go text shows instead.
    const Step steps[] = {
        {0.5, "3", 0, 0}, {1.5, "3", 2, 0}, {2.5, "2", 4, 0}, {3.5, "1", 6, 0}, {4.5, "1", 6, 2}};
    for (const Step& step : steps) {
        game.RunUntil(start + step.at);
        EXPECT_EQ(two.countdownText->GetText(), step.shown) << step.at;
        int ticks = 0, gos = 0;
        for (const std::string& clip : game.EffectsPlayed()) {
            ticks += clip == "Sounds/tick.wav";
            gos += clip == "Sounds/start.wav";
        }
        EXPECT_EQ(ticks, step.ticks) << step.at;
        EXPECT_EQ(gos, step.gos) << step.at;
        EXPECT_TRUE(two.inputBlocker->ActiveSelf()) << step.at;
    }
    EXPECT_TRUE(two.goText->ActiveSelf());
    EXPECT_FALSE(two.countdownText->Enabled());
    // The two checks bracket the opening at 5 s with 0.05 s on each side, about three frames, so a
    // half that opens clearly early or late fails.
    game.RunUntil(start + 4.95);
    EXPECT_TRUE(two.inputBlocker->ActiveSelf());
    game.RunUntil(start + 5.05);
    EXPECT_FALSE(two.inputBlocker->ActiveSelf());
    EXPECT_FALSE(game.PlayerOf(1).inputBlocker->ActiveSelf());
    EXPECT_EQ(two.number_selected, two.numeradorUser);
}

TEST_F(MatchTest, TheFirstToSolveTheSeriesWinsAndSeesTheWinnerOnTheirSide)
{
    game.RunUntil(MatchHarness::kPlaying);
    engine::GameObject* winner = game.Find("endOfActivity/winner");
    engine::GameObject* loser = game.Find("endOfActivity/loser");
    EXPECT_FALSE(winner->ActiveSelf());
    const int toWin = game.Tuning().gameSettings.nEjercicios1vs1;
    // Both players stop one exercise short of the end, so that a single answer from either can
    // decide the match.
    for (int i = 0; i < toWin - 1; ++i) {
        game.AnswerRight(2);
        game.AnswerRight(1);
    }
    EXPECT_FALSE(winner->ActiveSelf()) << "nobody has solved the series yet";
    // Both last answers typed; both confirmed in one frame, player 2's first: both are right,
    // and the first one handled ends the race.
    for (int player : {1, 2}) {
        Player& p = game.PlayerOf(player);
        const Solution s = p.current_ejercicio.solution;
        for (auto [box, number] : {std::pair{p.numeradorUser, s.numerador},
                                   std::pair{p.denominadorUser, s.denominador}}) {
            // The boxes are filled directly because each tap would run two frames, and both
            // confirmations have to fall within the same one. A box is selected before its digits
            // go in, most significant first: 12 is added as 1, then 2.
            box->Select();
            for (char digit : std::to_string(number)) {
                box->AddNumber(digit - '0');
            }
        }
    }
    // No frame runs between these two calls, so player 1's answer is handled when the series has
    // already been solved, before the display could block it.
    game.PlayerOf(2).current_activity->HandleInput(KeypadInputs::OK);
    game.PlayerOf(1).current_activity->HandleInput(KeypadInputs::OK);
    // Forty frames are two thirds of a second, enough for the display to reach the full alpha
    // checked below.
    game.Frames(40);

    EXPECT_EQ(game.PlayerOf(2).solvedActivities, toWin);
    EXPECT_EQ(game.PlayerOf(1).solvedActivities, toWin) << "the second answer still counts";
    EXPECT_TRUE(game.Manager().IsWon());
    EXPECT_TRUE(winner->ActiveSelf());
    EXPECT_TRUE(loser->ActiveSelf());
    // Player 2 sits at the top edge: the winner stands upside down in the upper half.
    EXPECT_LT(winner->Transform().WorldRect().Center().y, 960);
    EXPECT_FLOAT_EQ(winner->Transform().rotationZ, 180);
    EXPECT_GT(loser->Transform().WorldRect().Center().y, 960);
    EXPECT_FLOAT_EQ(loser->Transform().rotationZ, 0);
    auto* display = game.Find("endOfActivity")->GetComponent<engine::FadeGroup>();
    EXPECT_FLOAT_EQ(display->alpha, 1);
    EXPECT_TRUE(display->blocksRaycasts) << "no answer arrives under the display";
    int fanfares = 0;
    for (const std::string& clip : game.EffectsPlayed()) {
        fanfares += clip == "Sounds/fanfare.wav";
    }
    EXPECT_EQ(fanfares, 1) << "the display is shown once";
}

TEST_F(MatchTest, PlayerOneWinningLeavesThePicturesWhereTheyStand)
{
    game.RunUntil(MatchHarness::kPlaying);
    // Player 2 gives no answer at all, so the win cannot depend on both players having finished.
    for (int i = 0; i < game.Tuning().gameSettings.nEjercicios1vs1; ++i) {
        game.AnswerRight(1);
    }
    game.Frames(40);
    EXPECT_GT(game.Find("endOfActivity/winner")->Transform().WorldRect().Center().y, 960);
    EXPECT_LT(game.Find("endOfActivity/loser")->Transform().WorldRect().Center().y, 960);
    EXPECT_EQ(game.PlayerOf(2).solvedActivities, 0);
    // The display covers player 2's keypad.
    const std::string before = game.PlayerOf(2).numeradorUser->number->GetText();
    game.TapKey(2, KeypadInputs::SIETE);
    EXPECT_EQ(game.PlayerOf(2).numeradorUser->number->GetText(), before);
}

// The counter fills on solved exercises only, with sparks on the mark just filled.
TEST_F(MatchTest, TheCounterFillsOnSolvedExercisesWithSparksAndASkipRedrawsItWithout)
{
    game.RunUntil(MatchHarness::kPlaying);
    Player& one = game.PlayerOf(1);
    ActivityPlayerCounter1vs1& counter = *one.playerScoreCounter1vs1;
    // Counts the lit marks afresh at each call, so the same helper serves before and after every
    // skip and answer.
    const auto filled = [&counter] {
        int count = 0;
        for (ActivityPlayerCounterFill1vs1* mark : counter.actualCounterPointsList) {
            count += mark->fillBG->Enabled() ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(counter.actualCounterPointsList.size(),
              static_cast<std::size_t>(game.Tuning().gameSettings.nEjercicios1vs1));
    EXPECT_EQ(filled(), 0);
    EXPECT_FALSE(counter.newPointParticles->IsPlaying());

    // The skip moves the player to position 1 without lighting a mark. The two answers that follow
    // solve positions 1 and 2 but light marks 0 and 1, because marks count solved exercises and
    // not positions.
    game.Skip(1);
    EXPECT_EQ(filled(), 0);
    EXPECT_FALSE(counter.newPointParticles->IsPlaying());

    game.AnswerRight(1);
    game.AnswerRight(1);
    EXPECT_EQ(filled(), 2);
    EXPECT_TRUE(counter.actualCounterPointsList[1]->fillBG->Enabled());
    EXPECT_FALSE(counter.actualCounterPointsList[2]->fillBG->Enabled());
    EXPECT_TRUE(counter.newPointParticles->IsPlaying());
    // The second answer filled mark 1, so the sparks must have moved there from mark 0; half a
    // pixel is allowed for rounding.
    const engine::Vector2 sparks = counter.newPointParticles->Transform().WorldRect().Center();
    const engine::Vector2 mark =
        counter.actualCounterPointsList[1]->Transform().WorldRect().Center();
    EXPECT_NEAR(sparks.x, mark.x, 0.5f);
    EXPECT_NEAR(sparks.y, mark.y, 0.5f);
    game.Frames(60);
    EXPECT_FALSE(counter.newPointParticles->IsPlaying()) << "a burst lasts a moment";

    // This skip redraws a counter that already holds two points: the marks must survive and no new
    // burst may start.
    game.Skip(1);
    EXPECT_EQ(filled(), 2);
    EXPECT_FALSE(counter.newPointParticles->IsPlaying());
    EXPECT_EQ(game.PlayerOf(2).playerScoreCounter1vs1->newPointParticles->IsPlaying(), false);
}

TEST_F(MatchTest, TheBackButtonLeavesForTheSelectorThroughTheCurtains)
{
    game.RunUntil(MatchHarness::kPlaying);
    game.Tap("backButton");
    // Checked right after the tap, while the match is still loaded. The 120 frames that follow are
    // 2 s, in which the curtains close and the selector takes over.
    EXPECT_FALSE(CurtainsManager::AcceptsRequests()) << "the curtains close over the match";
    game.Frames(120);
    EXPECT_EQ(game.GetEngine().ActiveScene().Name(), ActivityManager1vs1::kSelectorScene);
    // The manager goes away with its scene, so Manager() and PlayerOf(), which dereference this
    // pointer, must not be used from here on.
    EXPECT_EQ(ActivityManager1vs1::Instance(), nullptr);
}

TEST_F(MatchTest, TheBackKeyLeavesLikeTheBackButton)
{
    game.RunUntil(MatchHarness::kPlaying);
    // Frames() calls BeginFrame itself, so this frame is run by hand to place the key press
    // between BeginFrame and the engine's own frame.
    engine::Input::BeginFrame();
    engine::Input::PressKey(engine::KeyCode::Escape);
    game.GetEngine().RunFrame(MatchHarness::kDt);
    engine::Input::ReleaseKey(engine::KeyCode::Escape);
    EXPECT_FALSE(CurtainsManager::AcceptsRequests()) << "the curtains close over the match";
    game.Frames(120);
    EXPECT_EQ(game.GetEngine().ActiveScene().Name(), ActivityManager1vs1::kSelectorScene);
}

TEST_F(MatchTest, ABoxTellsItsPlayerWhenItIsSelectedAndAForeignBoxIsRefused)
{
    game.RunUntil(MatchHarness::kPlaying);
    Player& one = game.PlayerOf(1);
    game.Tap("player1/denominadorUser/background");
    EXPECT_EQ(one.number_selected, one.denominadorUser);
    EXPECT_FALSE(one.numeradorUser->isSelected);
    EXPECT_EQ(game.PlayerOf(2).number_selected, game.PlayerOf(2).numeradorUser);

    // Handing over the other player's box directly must leave the earlier selection in place and
    // log a single message.
    one.NumberSelected(game.PlayerOf(2).numeradorUser);
    EXPECT_EQ(one.number_selected, one.denominadorUser);
    EXPECT_EQ(log.Count("Se ha intentado seleccionar un NumberSelection que no pertenece a este "
                        "jugador"),
              1);
}

// Two children press at the same moment, one on each keypad, and lift their fingers in either
// order: each digit reaches its own player's box, and both keys come back up.
TEST_F(MatchTest, SimultaneousTouchesOnTheTwoKeypadsEachTypeTheirDigit)
{
    game.RunUntil(MatchHarness::kPlaying);
    // Looks up a key of the given half. Pointer ids match player numbers in this test, so `first`
    // and `second` below serve as both.
    const auto centre = [this](int player, const char* key) {
        return game.In(player, std::string("keypad/") + key)->Transform().WorldRect().Center();
    };
    using engine::Input;
    using engine::PointerAction;
    struct Order {
        const char* name;
        bool oneLiftsFirst;
    };
    for (const Order order :
         {Order{"player 1 lifts first", true}, Order{"player 2 first", false}}) {
        Player& one = game.PlayerOf(1);
        Player& two = game.PlayerOf(2);
        // The first round leaves 3 and 7 in the boxes; they are emptied so that the second round
        // reads its own digits and not the old ones.
        one.numeradorUser->RemoveNumber();
        two.numeradorUser->RemoveNumber();
        Input::QueuePointer(PointerAction::Down, centre(1, "button3"), 1);
        Input::QueuePointer(PointerAction::Down, centre(2, "button7"), 2);
        // Both fingers stay down together for three frames before either lifts, so the presses
        // really overlap.
        game.Frames(3);
        const engine::PointerId first = order.oneLiftsFirst ? 1 : 2;
        const engine::PointerId second = order.oneLiftsFirst ? 2 : 1;
        Input::QueuePointer(PointerAction::Up, centre(first, first == 1 ? "button3" : "button7"),
                            first);
        game.Frames(1);
        Input::QueuePointer(PointerAction::Up, centre(second, second == 1 ? "button3" : "button7"),
                            second);
        // Half a second gives the released keys time to return to full size before their scale is
        // read.
        game.Frames(30);
        EXPECT_EQ(one.numeradorUser->value, 3) << order.name;
        EXPECT_EQ(two.numeradorUser->value, 7) << order.name;
        // A pointer still counted as pressed would mean that one finger's release had been lost or
        // taken for the other's.
        EXPECT_EQ(game.GetEngine().Events().PressedPointers(), 0u) << order.name;
        for (const auto& [player, key] : {std::pair{1, "button3"}, std::pair{2, "button7"}}) {
            const engine::Vector3 scale =
                game.In(player, std::string("keypad/") + key)->Transform().localScale;
            EXPECT_FLOAT_EQ(scale.x, 1) << order.name << ": player " << player << "'s key is up";
        }
    }
}

// Player 2's keys lie where player 1's would be were the screen turned round: a finger at that
// turned position types in player 2's box, and only there.
TEST_F(MatchTest, PlayerTwosKeypadTakesATapAtTheTurnedPosition)
{
    game.RunUntil(MatchHarness::kPlaying);
    const engine::Vector2 ones = game.In(1, "keypad/button8")->Transform().WorldRect().Center();
    // A half turn about the centre of the 1080 by 1920 canvas: a key at (200, 1500) would land at
    // (880, 420).
    const engine::Vector2 turned{1080 - ones.x, 1920 - ones.y};
    const engine::Vector2 twos = game.In(2, "keypad/button8")->Transform().WorldRect().Center();
    EXPECT_NEAR(twos.x, turned.x, 0.5f);
    EXPECT_NEAR(twos.y, turned.y, 0.5f);
    // The raycast shows which object lies under the point before any touch is sent, which
    // separates a layout error from an input error.
    EXPECT_EQ(game.GetEngine().Events().Raycast(game.GetEngine(), turned),
              game.In(2, "keypad/button8"));
    engine::Input::QueuePointer(engine::PointerAction::Down, turned, 4);
    game.Frames(1);
    engine::Input::QueuePointer(engine::PointerAction::Up, turned, 4);
    game.Frames(1);
    EXPECT_EQ(game.PlayerOf(2).numeradorUser->value, 8);
    EXPECT_EQ(game.PlayerOf(1).numeradorUser->value, 0);
}

// Expected 3/4: any fraction of that value is right; a wrong part is marked unless it is the
// expected number, a divisor of it other than 1, or a multiple of it.
TEST_F(MatchTest, AnAnswerIsJudgedByValueAndOnlyPartsThatCannotLeadThereAreMarked)
{
    struct Case {
        int num;
        int den;
        bool right;
        bool numMarked;
        bool denMarked;
    };
    // 6/8 is right because 6 x 4 = 3 x 8. In 1/4 the 1 divides 3 but is marked all the same. 9/4
    // is wrong yet has no mark, as 9 is a multiple of 3 and 4 is the expected number. In 2/8 only
    // the 2 is marked, since 8 is twice 4.
    const Case cases[] = {{6, 8, true, false, false},    {3, 5, false, false, true},
                          {1, 4, false, true, false},    {9, 4, false, false, false},
                          {359, 673, false, true, true}, {2, 8, false, true, false}};
    game.RunUntil(MatchHarness::kPlaying);
    Player& one = game.PlayerOf(1);
    for (const Case& c : cases) {
        // Fetched again for every case, as the right answer in the first one moves the player to
        // an exercise of another kind with its own activity. The expected 3/4 is written over that
        // activity's result each time for the same reason.
        ActivityGeneric1vs1& activity = *one.current_activity;
        activity.numResult = 3;
        activity.denResult = 4;
        const int solved = one.solvedActivities;
        game.Answer(1, c.num, c.den);
        EXPECT_EQ(one.solvedActivities, solved + (c.right ? 1 : 0)) << c.num << "/" << c.den;
        if (!c.right) {
            EXPECT_EQ(one.numeradorUser->markedAsWrong, c.numMarked) << c.num << "/" << c.den;
            EXPECT_EQ(one.denominadorUser->markedAsWrong, c.denMarked) << c.num << "/" << c.den;
        }
    }
}

TEST_F(MatchTest, AnAnswerWithAnEmptyOrZeroBoxIsOnlyWarnedAbout)
{
    game.RunUntil(MatchHarness::kPlaying);
    Player& one = game.PlayerOf(1);
    // The countdown has already played sounds, so only those added after this point are searched
    // for the wrong-answer effect.
    const std::size_t sounds = game.EffectsPlayed().size();
    // Two incomplete answers follow, one warning each: 3 over an empty denominator, then 0 over 4,
    // where the zero counts as not filled in.
    game.TapKey(1, KeypadInputs::TRES);
    game.TapKey(1, KeypadInputs::OK);
    game.Answer(1, 0, 4);
    EXPECT_EQ(log.Count("ATENCION: La fraccion no esta rellena!"), 2);
    EXPECT_FALSE(one.numeradorUser->markedAsWrong);
    EXPECT_FALSE(one.denominadorUser->markedAsWrong);
    for (std::size_t i = sounds; i < game.EffectsPlayed().size(); ++i) {
        EXPECT_NE(game.EffectsPlayed()[i], "Sounds/wrong.wav");
    }
}

// Small fingers on a shared tablet: every key of both halves, turned or not, is at least 120
// canvas pixels each way, and none overlaps another.
TEST_F(MatchTest, EveryKeyOfBothHalvesIsAtLeast120PixelsAndApart)
{
    game.RunUntil(MatchHarness::kPlaying);
    // World rectangles of both halves share one canvas, so the overlap check also covers a key of
    // one player against a key of the other.
    std::vector<engine::Rect> keys;
    for (int player : {1, 2}) {
        for (const auto& key : game.In(player, "keypad")->Children()) {
            keys.push_back(key->Transform().WorldRect());
        }
        keys.push_back(game.In(player, "skips/buttonSkip")->Transform().WorldRect());
    }
    // Thirteen a half: twelve keypad children and the skip button. The fixed count keeps the loops
    // below from passing on an empty or shortened list.
    ASSERT_EQ(keys.size(), 26u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_GE(keys[i].width, 120) << i;
        EXPECT_GE(keys[i].height, 120) << i;
        // Starting after `i` compares each pair once and no key with itself: 26 x 25 / 2 = 325
        // pairs.
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            EXPECT_FALSE(keys[i].Overlaps(keys[j])) << i << " and " << j;
        }
    }
}

} // namespace
