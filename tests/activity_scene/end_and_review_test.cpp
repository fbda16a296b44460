/*
 * Plays activities through to their end display and checks what follows from there: the verdict
 * under the score, the writes to the store and the panel that asks for a review. Most tests share
 * a fixture whose helpers have to run in order: FinishActivity brings the display up, Leave takes
 * one of its buttons, and Answer taps a button of the panel. Whether the panel is due depends on a
 * countdown kept through DataManager, so the number of activities finished earlier in a test
 * matters. The last two tests do without the fixture because they need no panel at all, or two
 * game sessions one after the other.
 */
#include "actividad_harness.h"

#include "activity_scene/end_of_activity_display.h"
#include "data/data_manager.h"
#include "engine/fade_group.h"
#include "engine/log.h"
#include "engine/platform_services.h"
#include "engine/recording_platform.h"
#include "engine/text_label.h"
#include "services/ask_review_manager.h"
#include "services/corvantile_game_static.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A variant without a countdown ends as soon as the intro is over, so each run of the activity
// takes only the intro and the curtains.
constexpr int kEndsAtOnce = 7;

class EndAndReviewTest : public testing::Test {
protected:
    EndAndReviewTest() : game({.variant = kEndsAtOnce}), platformScope(platform) {}

    // Looked up anew on each call, so that no reference is kept from one run of the activity to
    // the next. It needs the activity's scene to be loaded, since the result of Find is
    // dereferenced unchecked.
    EndOfActivityDisplay& Display()
    {
        return *game.Find("endOfActivityDisplay")->GetComponent<EndOfActivityDisplay>();
    }
    static float Alpha(engine::GameObject* object)
    {
        return object->GetComponent<engine::FadeGroup>()->alpha;
    }
    float DisplayAlpha() { return Alpha(game.Find("endOfActivityDisplay")); }
    // The texts under the score that are shown: one of a new best, praise, or encouragement.
    std::vector<std::string> ShownVerdicts()
    {
        // Collects every verdict that is shown instead of stopping at the first, so two visible at
        // once fail a comparison with a single text.
        std::vector<std::string> shown;
        for (engine::GameObject* verdict :
             {Display().newScoreGO, Display().normalScoreGO, Display().zeroScoreGO}) {
            if (verdict->ActiveSelf()) {
                shown.push_back(
                    verdict->Find("text")->GetComponent<engine::TextLabel>()->GetText());
            }
        }
        return shown;
    }
    float PanelAlpha() { return Alpha(game.Find("AskReviewManager")); }

    // Runs the activity until its end display has faded in.
    void FinishActivity()
    {
        // Steps frame by frame and gives up after 1200, so a display that never appears fails the
        // test instead of hanging it. If the display is already fully shown the loop does not run
        // at all, so Leave has to come between two calls.
        for (int guard = 0; guard < 1200 && DisplayAlpha() < 1; ++guard) {
            game.Frames(1);
        }
        ASSERT_EQ(DisplayAlpha(), 1.0f);
    }
    // Leaves the end display one way and lets the curtains and any panel finish moving.
    void Leave(const char* button)
    {
        game.Tap(std::string("endOfActivityDisplay/card/") + button);
        game.Frames(120);
    }
    void Answer(const char* button)
    {
        game.Tap(std::string("AskReviewManager/card/") + button);
        game.Frames(60);
    }
    // The store is behind the grown-ups' gate: "Rate it" opens it, and holding passes it.
    void PassTheGate()
    {
        game.Hold("grownUpGate/card/holdButton", 2.1);
        game.Frames(60);
    }
    // Matches part of a clip's path, so "panel_open" is enough without folder or extension. The
    // fragment must be distinctive, or other effects are counted with it.
    int Count(const std::string& effect) const
    {
        const std::vector<std::string> played = game.EffectsPlayed();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& clip) {
            return clip.find(effect) != std::string::npos;
        }));
    }

    ActividadHarness game;
    engine::RecordingPlatform platform;
    // Members are built in the order of declaration and destroyed in reverse. The scope refers to
    // the platform, so it has to stay below it: it then starts after the platform exists and ends
    // before the platform is gone.
    engine::PlatformScope platformScope;
};

TEST_F(EndAndReviewTest,
       ThePromptIsDueAtTheSecondFifthAndEighthFinishedActivityButRetryNeverShowsIt)
{
    std::vector<int> due;
    for (int finished = 1; finished <= 8; ++finished) {
        FinishActivity();
        // Read before leaving, while this run's display is still there. A retry does not put the
        // question off to the next end: after the second activity it is due again only at the
        // fifth.
        if (Display().showReview) {
            due.push_back(finished);
        }
        Leave("buttonRetry");
        EXPECT_EQ(PanelAlpha(), 0.0f) << "retry after activity " << finished;
    }
    EXPECT_EQ(due, (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(Count("panel_open"), 0);
}

// A crash must find either every write of an end or none of them: the best score, the review
// countdown and has-played go to the disk in one commit.
TEST_F(EndAndReviewTest, EachEndOfAnActivityStoresItsWritesInOneCommit)
{
    // The scene's first frame creates the settings it reads; those writes are not the end's.
    game.Frames(1);
    // Three ends cover both sorts: the second is one at which the review prompt is due, the first
    // and third are not.
    for (int finished = 1; finished <= 3; ++finished) {
        // Taken again in each round, after the previous Leave, so commits made while leaving are
        // not charged to the next end.
        const int before = game.store.CommitCount();
        FinishActivity();
        EXPECT_EQ(game.store.CommitCount() - before, 1) << "end of activity " << finished;
        Leave("buttonRetry");
    }
}

TEST_F(EndAndReviewTest, MenuOnADueEndShowsThePanelOverTheSceneWithItsSound)
{
    engine::LogCapture capture;
    FinishActivity();
    Leave("buttonMenu");
    EXPECT_EQ(PanelAlpha(), 0.0f) << "the first finished activity never asks";
    // The menu button leads out of the activity, so it has to be started again before there is
    // another end display to wait for.
    game.PlayAgain();
    FinishActivity();
    Leave("buttonMenu");
    EXPECT_EQ(PanelAlpha(), 1.0f);
    EXPECT_EQ(Count("panel_open"), 1);
    EXPECT_FALSE(capture.Contains("AskreviewManager instance is null"));
}

// What one button of the panel should lead to: asksAgain is both the stored flag and whether a
// second check opens the panel, and opensStore marks the answer that goes through the gate first.
struct AnswerCase {
    const char* button;
    bool asksAgain;
    bool opensStore;
};

TEST_F(EndAndReviewTest, EachAnswerClosesThePanelAndOnlyLaterLeavesTheQuestionOpen)
{
    for (const AnswerCase c :
         {AnswerCase{"buttonLater", true, false}, AnswerCase{"buttonNever", false, false},
          AnswerCase{"buttonYes", false, true}}) {
        SCOPED_TRACE(c.button);
        // Never and Yes both switch this flag off, so without the reset the case after Never could
        // not open the panel.
        DataManager::SetCanBeAskedForReview(true);
        // Assigning a fresh platform empties the list of opened addresses, while the object that
        // the scope refers to stays the same.
        platform = engine::RecordingPlatform();
        AskReviewManager::CheckForOpenAskForReview();
        game.Frames(60);
        ASSERT_EQ(PanelAlpha(), 1.0f);
        Answer(c.button);
        if (c.opensStore) {
            EXPECT_TRUE(platform.OpenedUrls().empty()) << "not before a grown-up passed the gate";
            EXPECT_EQ(PanelAlpha(), 1.0f);
            PassTheGate();
        }
        EXPECT_EQ(PanelAlpha(), 0.0f);
        EXPECT_EQ(DataManager::CanBeAskedForReview(), c.asksAgain);
        EXPECT_EQ(platform.OpenedUrls(),
                  c.opensStore ? std::vector<std::string>{"market://details?id=" +
                                                          CorvantileGameStatic::androidFreeAppID}
                               : std::vector<std::string>{});
        AskReviewManager::CheckForOpenAskForReview();
        game.Frames(60);
        EXPECT_EQ(PanelAlpha(), c.asksAgain ? 1.0f : 0.0f);
        // Only Later leaves the panel open after the second check, and it has to be closed before
        // the next case starts. That makes two closes for Later and one each for Never and Yes.
        if (c.asksAgain) {
            Answer("buttonLater");
        }
    }
    // Four closes of the prompt and one of the gate.
    EXPECT_EQ(Count("panel_close"), 5);
}

TEST_F(EndAndReviewTest, AnOrdinaryEndPlaysOnlyItsFadeInAndAfterNeverTheCountdownStops)
{
    FinishActivity();
    EXPECT_TRUE(Display().zeroScoreGO->ActiveSelf()) << "this activity ends with nothing scored";
    EXPECT_FALSE(Display().newScoreGO->ActiveSelf());
    EXPECT_EQ(Count("end_fade_in"), 1);
    EXPECT_EQ(Count("new_best"), 0);
    AskReviewManager::CheckForOpenAskForReview();
    game.Frames(60);
    Answer("buttonNever");
    // Read after Never was chosen; two more finished activities must then leave the countdown
    // exactly where it stood.
    const int restLeft = DataManager::RestLeftBeforeReview();
    for (int finished = 2; finished <= 3; ++finished) {
        Leave("buttonRetry");
        FinishActivity();
        EXPECT_FALSE(Display().showReview);
    }
    EXPECT_EQ(DataManager::RestLeftBeforeReview(), restLeft);
}

struct VerdictCase {
    bool newBest;
    int score;
    const char* shown;
};

TEST_F(EndAndReviewTest, OnlyAScoreIsPraisedAndANewBestIsCalledOneWhateverCameBefore)
{
    FinishActivity();
    EXPECT_EQ(ShownVerdicts(), std::vector<std::string>{"Keep practising!"});
    // The order of the cases matters. They run on the same display, and each calls for a different
    // text from the one before, so a verdict that is not hidden again shows up as a second entry.
    // The score of 1 is the smallest that earns praise.
    for (const VerdictCase c :
         {VerdictCase{false, 10, "Well done!"}, VerdictCase{false, 0, "Keep practising!"},
          VerdictCase{true, 30, "New best score!"}, VerdictCase{false, 1, "Well done!"}}) {
        Display().Show(c.newBest, c.score);
        EXPECT_EQ(ShownVerdicts(), std::vector<std::string>{c.shown}) << c.score;
    }
}

TEST_F(EndAndReviewTest, WhileThePanelIsHiddenItsButtonsTakeNoTaps)
{
    // Never is the telling button here: had the tap got through, the stored flag would have turned
    // false.
    Answer("buttonNever");
    EXPECT_TRUE(DataManager::CanBeAskedForReview());
}

TEST_F(EndAndReviewTest, ASecondPanelArrivingWithASceneRemovesItselfAndTheFirstKeepsServing)
{
    AskReviewManager* first = AskReviewManager::Instance();
    game.GetEngine().RegisterScene("WithItsOwnPanel", [](engine::Scene& scene) {
        scene.CreateObject("AskReviewManager")->AddComponent<AskReviewManager>();
    });
    game.GetEngine().LoadSceneNow("WithItsOwnPanel");
    game.Frames(2);
    EXPECT_EQ(AskReviewManager::Instance(), first);
    // The search covers the new scene only. The first panel lives outside it, which is why it
    // outlasts the change of scene and can still be opened below.
    EXPECT_EQ(game.GetEngine().ActiveScene().Find("AskReviewManager"), nullptr);
    AskReviewManager::CheckForOpenAskForReview();
    game.Frames(60);
    EXPECT_EQ(PanelAlpha(), 1.0f);
}

TEST(AskReviewManagerTest, WithoutAPanelTheCheckIsALogLineAndNothingElse)
{
    engine::LogCapture capture;
    engine::MemoryPreferenceStore store;
    DataManager::SetStore(&store);
    AskReviewManager::CheckForOpenAskForReview();
    EXPECT_TRUE(capture.Contains("AskreviewManager instance is null"));
    // The store is a local variable and DataManager was given its address, so the pointer is
    // cleared before the store goes out of scope.
    DataManager::SetStore(nullptr);
}

TEST(AskReviewManagerTest, NeverStaysDeclinedInTheStoredPreferencesAfterARestart)
{
    // Declared outside the block so that the saved preferences outlive the first game. The block
    // ends that game before the second is built, as a restart would.
    engine::MemoryPreferenceStore kept;
    {
        ActividadHarness first;
        AskReviewManager::CheckForOpenAskForReview();
        first.Frames(60);
        first.Tap("AskReviewManager/card/buttonNever");
        kept = first.store;
    }
    ActividadHarness second;
    // The second game starts with a store of its own; the saved one has to replace it before the
    // check reads the flag.
    second.store = kept;
    AskReviewManager::CheckForOpenAskForReview();
    second.Frames(60);
    EXPECT_EQ(second.Find("AskReviewManager")->GetComponent<engine::FadeGroup>()->alpha, 0.0f);
}

} // namespace
