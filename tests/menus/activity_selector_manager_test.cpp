/*
 * Plays whole visits to the activity selector: the first-visit introduction, starting an activity
 * or a two-player match, coming back from a run or a restart, and leaving with Escape.
 * SelectorHarness supplies the taps, wheel steps and frames, and the tests compare what is seen at
 * set times with an expected timeline. The choice travels through DataManager and its preference
 * store, so a test that needs stored values sets them before it builds the harness. The input
 * blocker and the curtains mark who holds the screen, and many checks turn on the moment one gives
 * way to the other.
 */
#include "../engine/temporary_directory.h"
#include "selector_harness.h"

#include "activity_scene/activity_manager.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "engine/sqlite_preference_store.h"
#include "engine/time.h"
#include "exercises/activity_operacion.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_variant_button.h"
#include "menus/start_button_ui.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/animation_so.h"
#include "presentation/curtains_manager.h"
#include "services/ask_review_manager.h"
#include "services/grown_up_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using K = ActivityKind;

constexpr const char* kClickForward = "Sounds/click_forward.wav";
constexpr const char* kClickBack = "Sounds/click_back.wav";
constexpr const char* kCurtainClose = "Sounds/curtain_close.wav";
// The middle of the list, where a wheel turns it.
constexpr engine::Vector2 kList{540, 900};
// Wheel steps that bring the multiplication card's buttons into view, and the position they
// leave the list at: 14 steps of 120 over a list 1916 taller than its viewport.
constexpr float kToMultiplication = -14;
// Position 1 is the top of the list and 0 the bottom, so 1680 of 1916 scrolled leaves about 0.123.
constexpr float kMultiplicationPosition = 1 - 14 * 120.0f / 1916;

int Count(const std::vector<std::string>& played, const std::string& clip)
{
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

float ScrollPosition(SelectorHarness& selector)
{
    return selector.Manager().verticalScrollRect->VerticalNormalizedPosition();
}

// The wheel has to come first, because the card's button must be in view to be tapped. The two
// taps play two forward clicks, which the sound counts below rely on.
void ChooseMultiplicationsSecondVariantAndStart(SelectorHarness& selector)
{
    selector.Wheel(kList, kToMultiplication);
    selector.Tap(SelectorHarness::CardPath(K::MULTIPLICA, "variant2"));
    selector.Tap("startButtonUI");
}

// The introduction's timeline with the default speeds: 0.5 s still, 1.25 s of scroll, 0.3 s, a
// card lit every 0.2 s, 0.3 s, the selection, 0.3 s, the lower bar and the sparkles, 0.7 s.
struct IntroCase {
    const char* name;
    bool multiplayer;
    // Every lit card adds 0.2 s, so this moves all the later moments: 7 cards take 1.4 s and 5
    // take 1 s.
    int cardsLit;
};

class IntroTest : public ::testing::TestWithParam<IntroCase> {};

TEST_P(IntroTest, TheFirstVisitScrollsUpLightsTheCardsInTurnAndEndsOnTheRestoredCard)
{
    const IntroCase& c = GetParam();
    SelectorHarness selector({.multiplayer = c.multiplayer, .firstVisit = true});
    ActivitySelectorManager& manager = selector.Manager();
    // Looks the card up again on each call, so it still works on the scene that Reload brings.
    const auto alpha = [&selector](K kind) {
        return selector.Card(kind).activityCanvasGroupPlayer->targetCG->alpha;
    };
    // The flag is set when the introduction begins, not when it ends, so a visit cut short does
    // not bring it back.
    EXPECT_TRUE(DataManager::HasSeenSelectorIntro()) << "recorded at once";
    EXPECT_TRUE(manager.inputBlocker->ActiveSelf());
    EXPECT_EQ(ScrollPosition(selector), 0.0f);
    EXPECT_FLOAT_EQ(alpha(K::REPRESENTA), 0.1f);
    EXPECT_EQ(manager.hudInferiorAnimPlayer->targetCG->alpha, 0.0f);
    selector.Key(engine::KeyCode::Escape);
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickBack), 0) << "Escape waits for the end";

    // Each pause ends on the first frame past it, so the steps run up to a few frames late.
    const double began = engine::Time::GameTime() - 3 * SelectorHarness::kDt;
    // Takes a time on the timeline, not a duration, and runs only what is left of it, so rounding
    // to whole frames does not add up from step to step. As began lies three frames (0.05 s) back,
    // the first call, for 1.1 s, runs 1.05 s.
    const auto runUntil = [&](double t) {
        selector.RunSeconds(t - (engine::Time::GameTime() - began));
    };
    runUntil(0.5 + 0.6);
    EXPECT_GT(ScrollPosition(selector), 0.2f);
    EXPECT_LT(ScrollPosition(selector), 0.8f);
    runUntil(0.5 + 1.25 + 0.1);
    EXPECT_EQ(ScrollPosition(selector), 1.0f) << "at the top after 1.75 s";
    runUntil(0.5 + 1.25 + 0.3 + 0.15);
    // Cards light in list order: 0.15 s into the lighting the first is already rising while the
    // last still has its dimmed 0.1.
    EXPECT_GT(alpha(K::REPRESENTA), 0.1f) << "the first card lights first";
    EXPECT_FLOAT_EQ(alpha(K::DIVIDE), 0.1f);

    // Gives 3.75 s for one player and 3.35 s for two. The checks below stand just before and just
    // after this moment and those counted from it.
    const double selection = 0.5 + 1.25 + 0.3 + 0.2 * c.cardsLit + 0.3;
    runUntil(selection - 0.05);
    EXPECT_EQ(manager.currentActivityInMenu, nullptr);
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickForward), 0);
    runUntil(selection + 0.2);
    EXPECT_EQ(alpha(K::DIVIDE), 1.0f);
    // In two-player mode the introduction selects no card, so this step passes without a click.
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickForward), c.multiplayer ? 0 : 1);
    if (!c.multiplayer) {
        EXPECT_EQ(manager.currentActivityInMenu, &selector.Card(K::REPRESENTA));
        EXPECT_EQ(selector.Status().variant_selected, 0);
    }
    runUntil(selection + 0.3 - 0.05);
    EXPECT_FALSE(manager.introParticlesGO->ActiveSelf());
    runUntil(selection + 0.3 + 0.2);
    EXPECT_TRUE(manager.introParticlesGO->ActiveSelf());
    EXPECT_GT(manager.introParticlesGO->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0);
    // The blocker goes last, 1 s after the selection: 0.3 s up to the sparkles and 0.7 s more. For
    // one player that is 4.75 s.
    runUntil(selection + 1.0 - 0.05);
    EXPECT_TRUE(manager.inputBlocker->ActiveSelf());
    runUntil(selection + 1.0 + 0.25);
    EXPECT_FALSE(manager.inputBlocker->ActiveSelf()) << "touches are taken from here on";
    EXPECT_EQ(manager.hudInferiorAnimPlayer->targetCG->alpha, 1.0f);
    EXPECT_EQ(ScrollPosition(selector), 1.0f) << "the first visit leaves the list at the top";

    // The manager reference was taken before the reload, so the checks after it ask the harness
    // for the manager again.
    selector.Reload();
    EXPECT_FALSE(selector.Manager().inputBlocker->ActiveSelf()) << "only the first visit";
    EXPECT_FALSE(selector.Manager().introParticlesGO->ActiveSelf());
    EXPECT_EQ(alpha(K::DIVIDE), 1.0f);
}

// Two players: the two kinds the match never plays are hidden and take no turn.
INSTANTIATE_TEST_SUITE_P(Modes, IntroTest,
                         ::testing::Values(IntroCase{"OnePlayer", false, 7},
                                           IntroCase{"TwoPlayers", true, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Flight 1.25 s, burst 0.35 s, a wave of six cards at most 0.2 s apart, 1 s: the curtains are
// asked to close by then.
constexpr double kStartToCurtains = 1.27 + 0.35 + 1.0 + 1.0;

struct StartCase {
    const char* name;
    // Decides which animation switches off the cards that were not chosen; the rest of the start
    // must be the same in both cases.
    bool reduceLightFlicker;
};

class OnePlayerStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(OnePlayerStartTest, TheEmblemFliesAndGrowsThenTheChoiceIsStoredAndTheOtherCardsGoOff)
{
    const StartCase& c = GetParam();
    engine::LogCapture quiet;
    engine::MemoryPreferenceStore store;
    DataManager::SetStore(&store);
    DataManager::SetReduceLightFlicker(c.reduceLightFlicker);
    SelectorHarness selector({.store = &store});
    ActivitySelectorManager& manager = selector.Manager();
    engine::RectTransform& emblem = manager.startButtonUI->startEmblem->Transform();
    // Kept by value before the start, as the emblem's transform changes during the flight and the
    // share below needs the starting point.
    const engine::Vector3 from = emblem.Position();
    ChooseMultiplicationsSecondVariantAndStart(selector);
    // Read after the helper has turned the list, since the card and its target scroll with it.
    const engine::Vector3 to = selector.Card(K::MULTIPLICA).emblemTarget->Position();
    EXPECT_TRUE(manager.inputBlocker->ActiveSelf());
    EXPECT_FALSE(manager.startButtonUI->bPingPongActive);

    // On the fixed-step clock: 75 frames of 1/60 s at 0.8 progress a second.
    int grown = 0;
    int landed = 0;
    // Stops on the frame the burst begins, or after 90 frames if it never does, so a start that
    // hangs fails the checks below instead of looping on.
    for (int frame = 1; frame <= 90 && !manager.emblemBurstParticles->IsPlaying(); ++frame) {
        selector.Frames(1);
        // About halfway through the 75 frames. Growth from 1 to 1.8 would stand near 1.4 here, and
        // the wide bounds leave room for easing while still ruling out a jump.
        if (frame == 37) {
            EXPECT_GT(emblem.localScale.x, 1.2f);
            EXPECT_LT(emblem.localScale.x, 1.6f);
            const float share = (emblem.Position().y - from.y) / (to.y - from.y);
            EXPECT_GT(share, 0.3f);
            EXPECT_LT(share, 0.7f);
        }
        // Keeps the first frame that reaches the full size; landed does the same for the position.
        // The comparison is exact, so both must end right on their target values, and a 0 left
        // over fails the check against 75.
        grown = grown == 0 && emblem.localScale.x == 1.8f ? frame : grown;
        const engine::Vector3 at = emblem.Position();
        landed = landed == 0 && at.x == to.x && at.y == to.y ? frame : landed;
    }
    EXPECT_NEAR(grown, 75, 1) << "1.25 s of growth";
    EXPECT_NEAR(landed, 75, 1) << "1.25 s of flight";
    EXPECT_EQ(emblem.positionZ, 0.0f);
    EXPECT_TRUE(manager.emblemBurstParticles->IsPlaying()) << "a frame after landing";
    EXPECT_FALSE(manager.startButtonUI->startEmblemGO->ActiveSelf()) << "it became the burst";
    // The earlier value must still be there while the burst plays; the new choice replaces it only
    // afterwards.
    EXPECT_EQ(DataManager::GetLastPlayedActivity(), "representa") << "stored after the burst";
    selector.Key(engine::KeyCode::Escape);
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickBack), 0);

    // Ends where the choice is already stored and the wave of cards has begun, but the curtains
    // have not yet been called.
    selector.RunSeconds(0.35 - 2 * SelectorHarness::kDt);
    EXPECT_EQ(DataManager::GetLastPlayedActivity(), "multiplica");
    EXPECT_EQ(DataManager::LastActivityVariantPlayed(), 1);
    EXPECT_NEAR(DataManager::ScrollRectLastVerticalPos(), kMultiplicationPosition, 1e-4f);
    EXPECT_TRUE(selector.Card(K::REPRESENTA).activityCanvasGroupPlayer->IsAnimPlaying())
        << "the first card of the wave goes off at once";
    EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());

    // Either sign ends the loop, so the next check sees the very frame of the handover. Curtains
    // that moved while the blocker was still on would fail it.
    while (!CurtainsManager::AreCurtainsCurrentlyActive() && manager.inputBlocker->ActiveSelf()) {
        selector.Frames(1);
    }
    EXPECT_FALSE(manager.inputBlocker->ActiveSelf()) << "the curtains take over";
    EXPECT_EQ(CurtainsManager::Instance()->typeOfCourtains, TypeOfCourtains::RIGHT_LEFT);
    AnimationSO* switchOff = c.reduceLightFlicker
                                 ? selector.Tuning().gameSettings.softFlickerAnimation
                                 : manager.turnOffSelectorAnim;
    // Both animations must leave the other cards at 0.1 and the chosen one fully lit; only the
    // asset that got them there differs.
    for (ActivityInMenu* card : manager.activitiesList) {
        const bool chosen = card == &selector.Card(K::MULTIPLICA);
        EXPECT_NEAR(card->activityCanvasGroupPlayer->targetCG->alpha, chosen ? 1.0f : 0.1f, 1e-4f)
            << card->Name();
        if (!chosen) {
            EXPECT_EQ(card->activityCanvasGroupPlayer->animSO, switchOff) << card->Name();
        }
    }
    const std::vector<std::string> played = selector.EffectsPlayed();
    // One click for the variant button and one for the start button.
    EXPECT_EQ(Count(played, kClickForward), 2);
    EXPECT_EQ(Count(played, "Sounds/new_best.wav"), 1) << "the burst";
    EXPECT_EQ(Count(played, kCurtainClose), 1);
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), "Actividad");
    EXPECT_EQ(selector.SelectedKind(), K::MULTIPLICA);
    EXPECT_EQ(selector.Status().variant_selected, 1);
}

INSTANTIATE_TEST_SUITE_P(Flicker, OnePlayerStartTest,
                         ::testing::Values(StartCase{"Flickering", false},
                                           StartCase{"ReducedFlicker", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A child's taps on the activity scene: the answer to the exercise shown, then the check key.
void AnswerRight(SelectorHarness& selector)
{
    // The cast is unchecked, so this helper may only be called while the running activity is an
    // ActivityOperacion, as in the division run below.
    auto& activity =
        *static_cast<ActivityOperacion*>(ActivityManager::Instance()->current_activity);
    // Taps one key per digit from the left: 12 becomes button1, then button2. The number must not
    // be negative, because the minus sign would be turned into a key name too.
    const auto type = [&](int number) {
        for (const char digit : std::to_string(number)) {
            selector.Tap(std::string("Keypad/button") + digit);
        }
    };
    // Each field is tapped before its digits, so that the keys write into that field.
    selector.Tap("numeradorUser/background");
    type(activity.numResult);
    selector.Tap("denominadorUser/background");
    type(activity.denResult);
    selector.Tap("Keypad/buttonCheck");
}

TEST(ActivitySelectorManagerTest, AfterAFinishedRunItOpensOnThatCardWhereTheListWasWithTheNewBest)
{
    TemporaryDirectory folder;
    engine::SqlitePreferenceStore store(folder.File("preferences.sqlite3"));
    DataManager::SetStore(&store);
    DataManager::SetShowTutorials(false);
    SelectorHarness selector({.store = &store});
    // 20 steps ask for 2400 of the 1916 available, so the list stops at its bottom. That is why
    // the position expected after the run is exactly 0.
    selector.Wheel(kList, -20);
    selector.Tap(SelectorHarness::CardPath(K::DIVIDE, "variant1"));
    selector.Tap("startButtonUI");
    // 3.62 s up to the curtains plus 5.1 s more, 8.72 s in all, before the exercise is answered.
    selector.RunSeconds(kStartToCurtains + 1.5 + 3.6);
    ASSERT_EQ(selector.SceneName(), "Actividad");
    AnswerRight(selector);
    // Lets the run end by its own clock with a single right answer given. That one answer is the
    // score of 10 expected on the card, and the other variant keeps its dash.
    selector.RunSeconds(125);
    selector.Tap("endOfActivityDisplay/card/buttonMenu");
    selector.RunSeconds(1.5);
    ASSERT_EQ(selector.SceneName(), "ActivitySelector");
    selector.RunSeconds(1);
    EXPECT_EQ(selector.Manager().currentActivityInMenu, &selector.Card(K::DIVIDE));
    EXPECT_EQ(selector.Status().variant_selected, 0);
    EXPECT_TRUE(selector.Card(K::DIVIDE).variant1->IsShown());
    EXPECT_FLOAT_EQ(ScrollPosition(selector), 0);
    EXPECT_EQ(selector.Card(K::DIVIDE).maxScoreVar1->GetText(), "10");
    EXPECT_EQ(selector.Card(K::DIVIDE).maxScoreVar2->GetText(), "-");
}

TEST(ActivitySelectorManagerTest, AfterARestartItOpensOnTheLastStartedCardVariantAndScroll)
{
    engine::LogCapture quiet;
    TemporaryDirectory folder;
    {
        // The harness and then the store are destroyed at the end of this block, so the second
        // pair opens the same file again, as a restarted app would.
        engine::SqlitePreferenceStore store(folder.File("preferences.sqlite3"));
        SelectorHarness selector({.store = &store});
        ChooseMultiplicationsSecondVariantAndStart(selector);
        // The choice is written after the burst, well within this time, so the activity scene
        // itself need not be reached.
        selector.RunSeconds(kStartToCurtains);
    }
    engine::SqlitePreferenceStore store(folder.File("preferences.sqlite3"));
    SelectorHarness selector({.store = &store});
    EXPECT_EQ(selector.SelectedKind(), K::MULTIPLICA);
    EXPECT_EQ(selector.Status().variant_selected, 1);
    EXPECT_NEAR(ScrollPosition(selector), kMultiplicationPosition, 1e-4f);
    selector.RunSeconds(0.5);
    EXPECT_TRUE(selector.Card(K::MULTIPLICA).variant2->IsShown());
    EXPECT_FALSE(selector.Card(K::REPRESENTA).variant1->IsShown());
}

TEST(ActivitySelectorManagerTest, AStoredLastActivityThatNoCardHasLeavesNothingSelected)
{
    engine::MemoryPreferenceStore store;
    DataManager::SetStore(&store);
    // During the introduction no card is selected and touches are blocked as well, so with it
    // running the checks below would pass for the wrong reason.
    DataManager::SetHasSeenSelectorIntro(true);
    DataManager::Guardar(DataManager::LAST_ACTIVITY_PLAYED_ID, "potencias");
    SelectorHarness selector({.store = &store});
    EXPECT_EQ(selector.Manager().currentActivityInMenu, nullptr);
    selector.Tap("startButtonUI");
    EXPECT_TRUE(selector.EffectsPlayed().empty()) << "there is nothing to start";
}

enum class Moment { Idle, InputBlocked, CurtainsMoving };

struct EscapeCase {
    const char* name;
    Moment moment;
    bool leaves;
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, EscapeGoesBackToTheMenuLeftToRightOnlyWhenNothingHoldsTheScreen)
{
    const EscapeCase& c = GetParam();
    SelectorHarness selector;
    // An empty scene is enough, as only its name is checked once the curtains have closed.
    selector.GetEngine().RegisterScene("Menu", [](engine::Scene&) {});
    if (c.moment == Moment::InputBlocked) {
        selector.Manager().SetInputBlocker(true);
    }
    if (c.moment == Moment::CurtainsMoving) {
        // The curtains get no action to run, so they move without changing the scene, and the
        // selector must still be there at the end.
        CurtainsManager::Instance()->ActivateCurtainsAndDo(nullptr, TypeOfCourtains::TOP_DOWN, 0);
        selector.Frames(1);
    }
    selector.Key(engine::KeyCode::Escape);
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickBack), c.leaves ? 1 : 0);
    if (c.leaves) {
        EXPECT_EQ(CurtainsManager::Instance()->typeOfCourtains, TypeOfCourtains::LEFT_RIGHT);
    }
    // Long enough for the curtains to close and the scene to change, so a refused Escape is also
    // shown to have no late effect.
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), c.leaves ? "Menu" : "ActivitySelector");
}

INSTANTIATE_TEST_SUITE_P(Moments, EscapeTest,
                         ::testing::Values(EscapeCase{"Idle", Moment::Idle, true},
                                           EscapeCase{"InputBlocked", Moment::InputBlocked, false},
                                           EscapeCase{"CurtainsMoving", Moment::CurtainsMoving,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The review prompt comes up over the selector, and its "Rate it" opens the gate over both.
TEST(ActivitySelectorManagerTest, EscapeClosesTheGateThenTheReviewPromptBeforeItLeaves)
{
    SelectorHarness selector;
    selector.GetEngine().RegisterScene("Menu", [](engine::Scene&) {});
    // The prompt and then the gate each get half a second to open, so the Escape presses meet both
    // layers in place.
    AskReviewManager::CheckForOpenAskForReview();
    selector.RunSeconds(0.5);
    selector.Tap("AskReviewManager/card/buttonYes");
    selector.RunSeconds(0.5);
    ASSERT_TRUE(GrownUpGate::Instance()->IsOpen());

    // Each press may close only the topmost layer: first the gate, then the prompt, and only the
    // third press reaches the selector.
    selector.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(GrownUpGate::Instance()->IsOpen());
    EXPECT_TRUE(AskReviewManager::Instance()->IsOpen());
    selector.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(AskReviewManager::Instance()->IsOpen());
    EXPECT_TRUE(DataManager::CanBeAskedForReview()) << "Escape answers later, not never";
    // Waits as long as a real exit takes, to show that neither earlier press also started one.
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), "ActivitySelector");

    selector.Key(engine::KeyCode::Escape);
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), "Menu");
}

TEST(ActivitySelectorManagerTest, TwoPlayersWithEveryKindOffTheStartDoesNothingAtAll)
{
    // A kind the match never plays counts for nothing, even when stored as on.
    engine::MemoryPreferenceStore store;
    DataManager::SetStore(&store);
    DataManager::SetActivityActiveFor1vs1(K::SIMPLIFICA, true);
    SelectorHarness selector({.multiplayer = true, .store = &store});
    // After this tap the start finds no kind of the match switched on, although SIMPLIFICA is
    // still stored as on.
    selector.Tap(SelectorHarness::CardPath(K::REPRESENTA, "toggleButton"));
    // Counted after the toggle, so that only a sound from the start button could change the
    // number.
    const std::size_t played = selector.EffectsPlayed().size();
    engine::LogCapture capture;
    selector.Tap("startButtonUI");
    EXPECT_EQ(selector.EffectsPlayed().size(), played) << "not even a sound";
    EXPECT_TRUE(capture.Entries().empty());
    // A start that goes ahead stops this pulse, so its going on shows that the press was turned
    // down.
    EXPECT_TRUE(selector.Manager().startButtonUI->bPingPongActive);
    EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());
}

TEST(ActivitySelectorManagerTest, TwoPlayersTheEmblemBurstsInPlaceAndTheMatchOpensRememberingNoCard)
{
    engine::MemoryPreferenceStore store;
    SelectorHarness selector({.multiplayer = true, .store = &store});
    selector.GetEngine().RegisterScene("1VS1", [](engine::Scene&) {});
    ActivitySelectorManager& manager = selector.Manager();
    const engine::Vector3 emblem = manager.startButtonUI->startEmblem->Transform().Position();
    // Moves the list off the top on purpose. The stored position must still read 1 at the end,
    // which would prove nothing if the list had never moved.
    selector.Wheel(kList, -5);
    const int saves = store.SaveCount();
    selector.Tap("startButtonUI");
    EXPECT_EQ(Count(selector.EffectsPlayed(), kClickForward), 1);
    EXPECT_TRUE(manager.emblemBurstParticles->IsPlaying());
    // The burst stands where the emblem was and the emblem keeps scale 1, so there is no flight or
    // growth as in the one-player start.
    const engine::Vector3 burst = manager.emblemBurstParticles->Transform().Position();
    EXPECT_EQ(burst.x, emblem.x);
    EXPECT_EQ(burst.y, emblem.y);
    EXPECT_EQ(manager.startButtonUI->startEmblem->Transform().localScale.x, 1.0f);
    // This run and the next end at 0.3 s and 0.4 s, on either side of the 0.35 s burst.
    selector.RunSeconds(0.3);
    EXPECT_FALSE(CurtainsManager::AreCurtainsCurrentlyActive());
    selector.RunSeconds(0.1);
    EXPECT_TRUE(CurtainsManager::AreCurtainsCurrentlyActive()) << "0.35 s after the press";
    EXPECT_FALSE(manager.inputBlocker->ActiveSelf());
    EXPECT_EQ(store.SaveCount(), saves + 1) << "flushed before leaving";
    EXPECT_FALSE(store.HasKey(DataManager::LAST_ACTIVITY_PLAYED_ID));
    EXPECT_EQ(DataManager::ScrollRectLastVerticalPos(), 1.0f);
    selector.RunSeconds(1.5);
    EXPECT_EQ(selector.SceneName(), "1VS1");
}

} // namespace
