// The multiple-choice screen of every kind in the real scene: taps and keys on the answer
// buttons, the penalty in the wrong message, the tutorial's hand, and the names the run is
// stored and reported under.
#include "actividad_harness.h"

#include "activity_scene/activity_manager.h"
#include "data/data_manager.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text_label.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/activity_kind_names.h"
#include "exercises/option.h"
#include "exercises/options_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Feeds ValuesIn below, so each entry runs both parameterised tests once; a kind left out of this
// list gets no coverage of its answer buttons there.
constexpr ActivityKind kKinds[] = {
    ActivityKind::REPRESENTA,   ActivityKind::FRACCIONES_EQUIVALENTES,     ActivityKind::SIMPLIFICA,
    ActivityKind::SUMA_Y_RESTA, ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, ActivityKind::MULTIPLICA,
    ActivityKind::DIVIDE};

// Gives false both for a hidden object and for a path that leads nowhere, so a passing EXPECT_TRUE
// also proves that the object exists.
bool Active(ActividadHarness& game, const std::string& path)
{
    engine::GameObject* object = game.Find(path);
    return object && object->ActiveInHierarchy();
}

// A missing object and an object without a label both give an empty string, so a wrong path fails
// the text comparison instead of crashing the test.
std::string LabelText(ActividadHarness& game, const std::string& path)
{
    engine::GameObject* object = game.Find(path);
    auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->GetText() : std::string();
}

// Compares the whole clip path, so "Sounds/right.wav" must be spelt in full. The result is a total
// over the harness's record, not the number since the last call.
int Played(const ActividadHarness& game, const std::string& clip)
{
    const std::vector<std::string> played = game.EffectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

class ChoiceKindTest : public ::testing::TestWithParam<ActivityKind> {};

TEST_P(ChoiceKindTest, ARightTapScoresAndAWrongOneCostsFiveSecondsShownInTheMessage)
{
    engine::LogCapture quiet;
    const ActivityKind kind = GetParam();
    ActividadHarness game({.kind = kind, .variant = 1});
    game.SkipIntro();
    ASSERT_NE(game.Manager().current_activity, nullptr) << ActivityKindName(kind);
    ActivityGenericV2& activity = game.Choice();
    EXPECT_EQ(activity.maxTime, 90);
    // With variant 1 the answer buttons take the place of the keypad, and the skips are off the
    // screen as well.
    EXPECT_FALSE(game.Manager().keyboard->ActiveInHierarchy());
    EXPECT_FALSE(game.Manager().skipsCG->Owner().ActiveInHierarchy());
    EXPECT_TRUE(game.Manager().options->ActiveInHierarchy());

    const int right = activity.op_manager->correctOption;
    game.Tap(ActividadHarness::OptionPath(right));
    EXPECT_EQ(activity.currentScore, 10);
    EXPECT_TRUE(Active(game, ActividadHarness::OptionPath(right) + "/shineCorrect"));
    EXPECT_EQ(Played(game, "Sounds/right.wav"), 1);
    game.Frames(61);

    // Read again after the wait, because the next question may put its answer on another button.
    // The step modulo 4 always lands on a different valid index: a right option 3 gives wrong
    // option 0.
    const int wrong = (activity.op_manager->correctOption + 1) % 4;
    const float before = activity.timer;
    game.Tap(ActividadHarness::OptionPath(wrong));
    // The tap itself lets two frames pass, so their countdown is added to the penalty. With 80 s
    // on the timer, the expected value is 75 s less two steps of kDt.
    EXPECT_NEAR(activity.timer, before - 5 - 2 * ActividadHarness::kDt, 1e-3);
    EXPECT_EQ(activity.currentScore, 10);
    EXPECT_EQ(activity.comboCount, 0);
    EXPECT_TRUE(Active(game, ActividadHarness::OptionPath(wrong) + "/shineWrong"));
    EXPECT_TRUE(Active(game, "wrongMessageWithTimeGO"));
    EXPECT_EQ(LabelText(game, "wrongMessageWithTimeGO/timeText"), "-5");
    EXPECT_EQ(Played(game, "Sounds/wrong.wav"), 1);
}

TEST_P(ChoiceKindTest, TheTutorialsHandTapsTheRightAnswerAndItLightsAsRight)
{
    engine::LogCapture quiet;
    ActividadHarness game({.kind = GetParam(), .variant = 1, .tutorials = true});
    // The demonstration starts with the tutorial, 2 s in, and taps 1.2 s later.
    game.RunUntil(2.0 + 1.3);
    EXPECT_TRUE(game.Manager().bShowingTutorial);
    // The tutorials are indexed by the enum's numeric value, so their order in the manager has to
    // follow the order of ActivityKind.
    engine::GameObject* tutorial =
        game.Manager().tutorialV2GOs[static_cast<std::size_t>(GetParam())];
    ASSERT_TRUE(tutorial && tutorial->ActiveInHierarchy());
    int lit = 0;
    for (const auto& choice : tutorial->Find("card/demo/choices")->Children()) {
        // A choice must be lit one way or the other: without the right shine it has to show the
        // wrong one, and a choice showing neither fails.
        if (!choice->Find("shineCorrect")->ActiveSelf()) {
            EXPECT_TRUE(choice->Find("shineWrong")->ActiveSelf()) << choice->Name();
            continue;
        }
        ++lit;
        // The fingertip is not at the corner of the hand's rectangle but 66 along x and 8 along y
        // from it. A hand at (100, 200) therefore points at (166, 208), which has to fall inside
        // the choice that is lit as right.
        const engine::Rect hand = tutorial->Find("hand")->Transform().WorldRect();
        EXPECT_TRUE(choice->Transform().WorldRect().Contains({hand.x + 66, hand.y + 8}))
            << "the fingertip is on " << choice->Name();
    }
    // Without this count the loop would also pass if all the choices were lit as wrong and the
    // position of the hand was never checked.
    EXPECT_EQ(lit, 1);
}

// The kind's name becomes the suffix of each test name. googletest needs these to be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Kinds, ChoiceKindTest, ::testing::ValuesIn(kKinds), [](const auto& info) {
    return std::string(ActivityKindName(info.param));
});

TEST(ChoiceSceneTest, NumberKeysAndTheArrowsWithReturnChooseLikeATap)
{
    engine::LogCapture log;
    ActividadHarness game({.kind = ActivityKind::MULTIPLICA, .variant = 1});
    game.SkipIntro();
    ActivityGenericV2& activity = game.Choice();
    OptionsManager& options = *activity.op_manager;
    // Options count from 0 and the number keys from 1, so option 2 is chosen with Alpha3. The sum
    // relies on Alpha1 to Alpha4 having consecutive values.
    game.Key(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) +
                                          options.correctOption));
    EXPECT_EQ(activity.currentScore, 10);
    game.Frames(61);

    // Keys that are no option change nothing, and reach no keypad.
    for (engine::KeyCode key :
         {engine::KeyCode::Alpha0, engine::KeyCode::Alpha5, engine::KeyCode::Keypad9,
          engine::KeyCode::Backspace, engine::KeyCode::Return}) {
        game.Key(key);
    }
    // Return is among the ignored keys because no option has the focus ring yet; once an arrow has
    // shown the ring, the same key makes a choice.
    EXPECT_FALSE(game.InputBlocked());
    EXPECT_FALSE(log.ContainsPrefix("La variante de opciones"));
    EXPECT_TRUE(std::none_of(options.options.begin(), options.options.end(),
                             [](const Option* option) { return option->selected; }));

    // The first arrow shows the ring on the first option; right and down then reach the last.
    game.Key(engine::KeyCode::LeftArrow);
    EXPECT_TRUE(Active(game, ActividadHarness::OptionPath(0) + "/focusRing"));
    // The options are walked as two columns: right goes from 0 to 1 and down from 1 to 3. The loop
    // then checks all four, so a ring left behind on an earlier option fails too.
    game.Key(engine::KeyCode::RightArrow);
    game.Key(engine::KeyCode::DownArrow);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Active(game, ActividadHarness::OptionPath(i) + "/focusRing"), i == 3) << i;
    }
    // Option 3 may or may not be the right one for this question, so both outcomes are allowed
    // for: a combo of 1 becomes 2 if it is right and 0 if it is not.
    const int combo = activity.comboCount;
    game.Key(engine::KeyCode::Return);
    EXPECT_TRUE(options.options[3]->selected);
    EXPECT_EQ(activity.comboCount, options.correctOption == 3 ? combo + 1 : 0);
    game.Frames(91);
    game.Key(engine::KeyCode::Keypad4);
    EXPECT_TRUE(options.options[3]->selected) << "the keypad's digits choose too";
}

// One right answer, then the countdown runs out with no choice: the run is stored and reported
// under the second variant, and the check at the end plays the wrong routine once.
TEST(ChoiceSceneTest, ARunIsStoredUnderTheSecondVariantAndTheEndJudgesNoChoiceAsWrongOnce)
{
    engine::LogCapture quiet;
    ActividadHarness game({.kind = ActivityKind::SIMPLIFICA, .variant = 1});
    game.SkipIntro();
    game.Tap(ActividadHarness::OptionPath(game.Choice().op_manager->correctOption));
    // The countdown takes 90 of these 95.5 seconds; the rest leaves room for the intro before it
    // and the end after it.
    game.RunUntil(3.5 + 90 + 2);
    EXPECT_TRUE(ActivityGeneric::endOfActivity);
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SIMPLIFICA, 1), 10);
    // The same score is read once more by its raw key. Variants count from 0, so the second one is
    // VARIANT_1 here and V1 in the event names. A change to this key would cut players off from
    // the scores they have already saved.
    EXPECT_EQ(game.store.GetInt("max_scoresimplificaVARIANT_1"), 10);
    EXPECT_EQ(Played(game, "Sounds/right.wav"), 1);
    EXPECT_EQ(Played(game, "Sounds/wrong.wav"), 1);
    EXPECT_EQ(game.Choice().currentScore, 10);
    std::vector<std::string> names;
    for (const auto& event : game.analytics.Events()) {
        names.push_back(event.name);
    }
    // The whole list is compared, so an additional event, a missing one or a different order
    // fails.
    EXPECT_EQ(names,
              (std::vector<std::string>{"scene_activity", "event_activity_Start_SIMPLIFICA_V1",
                                        "event_activity_End_SIMPLIFICA_V1"}));
}

} // namespace
