/*
 * Tests the grown-up gate, the progress page behind it and the page's CSV export, on a real
 * history file in a temporary folder. The fixture installs its RunHistory before the menu loads;
 * the tests add their runs, pass the gate with a long enough hold and then read the page's labels
 * by path. The export is parsed by Python, so the file is judged by a reader other than the game's
 * own code.
 */
#include "../engine/temporary_directory.h"
#include "menu_harness.h"

#include "data/run_history.h"
#include "data/run_history_csv.h"
#include "engine/memory_preference_store.h"
#include "engine/text_label.h"
#include "menus/menu_controller.h"
#include "menus/progress_page.h"
#include "services/grown_up_gate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// In seconds, as playedAt and the page's clock count Unix time.
constexpr std::int64_t kDay = 86400;
// 2027-01-02 12:00:00 UTC.
constexpr std::int64_t kNoon = 1798891200;
// The gate's button, shared by the taps that must be refused and the holds that must succeed.
constexpr const char* kHold = "grownUpGate/card/holdButton";

class ProgressPageTest : public testing::Test {
protected:
    ProgressPageTest()
    {
        // Installed before Load, so the menu scene starts with this test's history already in
        // place.
        RunHistory::SetInstance(&history);
        game.Load("Menu");
    }

    // Reached through the menu controller, so it is valid only while the menu scene is loaded.
    ProgressPage& Page() { return *game.Menu().progressPage; }
    bool GateOpen() { return GrownUpGate::Instance()->IsOpen(); }
    // Leaves the page open and settled. The waits let the gate and then the page come up, and 2.1
    // s, or 126 frames, is just over the two seconds the gate asks for.
    void OpenThroughTheGate()
    {
        game.Tap("progressButton");
        game.RunFor(0.5);
        game.Hold(kHold, 2.1);
        game.RunFor(0.5);
    }
    std::string Text(const std::string& path)
    {
        engine::GameObject* object = game.Find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
        return label ? label->GetText() : std::string();
    }

    // The order of these members matters: the folder must exist before the history opens its file
    // there. Destruction runs in reverse, so the game goes first and the folder last.
    TemporaryDirectory directory;
    RunHistory history{directory.File("history.sqlite3")};
    engine::MemoryPreferenceStore store;
    MenuHarness game{store};
};

TEST_F(ProgressPageTest, AShortTapOnTheGateIsRefusedAndAHoldOpensThePage)
{
    game.Tap("progressButton");
    game.RunFor(0.5);
    ASSERT_TRUE(GateOpen());
    game.Tap(kHold);
    game.Hold(kHold, 1.5);
    game.RunFor(0.5);
    EXPECT_FALSE(Page().IsOpen()) << "neither a tap nor a hold of 1.5 s opens it";
    EXPECT_TRUE(GateOpen());
    // A refused attempt leaves the gate open with a hint, so the next hold can follow without
    // reopening it.
    EXPECT_TRUE(game.Find("grownUpGate/card/refusedHint")->ActiveSelf());

    game.Hold(kHold, 2.1);
    // Read without a further wait: the page is open and the gate closed as soon as the hold is
    // over.
    EXPECT_TRUE(Page().IsOpen());
    EXPECT_FALSE(GateOpen());
    game.RunFor(0.5);
    game.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_EQ(game.platform.QuitCount(), 0) << "Escape closes the page, not the game";
}

// A child closes the gate (Escape, or its Back with another finger) under a grown-up's hold.
TEST_F(ProgressPageTest, AHoldUnderWayWhenTheGateClosesCountsNothingTowardsItsNextOpening)
{
    // The held finger has a pointer id of its own, so the later tap on progressButton does not
    // lift it.
    constexpr engine::PointerId kFinger = 1;
    game.Tap("progressButton");
    game.RunFor(0.5);
    const engine::Vector2 hold = game.Find(kHold)->Transform().WorldRect().Center();
    engine::Input::QueuePointer(engine::PointerAction::Down, hold, kFinger);
    game.RunFor(1.5);
    game.Key(engine::KeyCode::Escape);
    ASSERT_FALSE(GateOpen());
    game.RunFor(0.3);
    game.Tap("progressButton");
    // The 1.5 s held before the gate closed and this 1.0 s make 2.5 s, so the page would open here
    // if the earlier time were carried over.
    game.RunFor(1.0);
    EXPECT_TRUE(GateOpen()) << "the finger that never lifted has not held this gate for 2 s";
    EXPECT_FALSE(Page().IsOpen());
    // Input is static and shared with later tests, so the finger is lifted before this one ends.
    engine::Input::QueuePointer(engine::PointerAction::Up, hold, kFinger);
    game.Frames(1);
}

TEST_F(ProgressPageTest, WhileTheMenuIsLeftTheGateDoesNotOpen)
{
    game.AddSelectorStandIn();
    game.Tap("onePlayerButton");
    // The first tap has already set the curtains moving, so this one has to be refused.
    game.Tap("progressButton");
    EXPECT_FALSE(GateOpen());
}

TEST_F(ProgressPageTest, EachKindAndVariantPlayedGetsItsChartAndFigures)
{
    // Day 0 falls eleven days before kNoon and day 11 on it, with scores 0, 10 and so on up to
    // 110. That makes twelve runs, two more than the chart shows.
    for (int day = 0; day < 12; ++day) {
        history.Add({.kind = ActivityKind::SUMA_Y_RESTA,
                     .playedAt = kNoon - (11 - day) * kDay,
                     .score = 10 * day,
                     .rightAnswers = 3,
                     .wrongAnswers = 1,
                     .lengthSeconds = 120});
    }
    // Has no right or wrong answers, so there is no share to work out and the card shows a dash.
    history.Add({.kind = ActivityKind::DIVIDE, .variant = 1, .playedAt = kNoon, .score = 40});
    OpenThroughTheGate();

    // A run added without a variant counts as variant 0, hence the V0 in the names.
    const std::string card = "card_SUMA_Y_RESTA_V0/";
    ASSERT_NE(game.Find(card + "chart_SUMA_Y_RESTA_V0"), nullptr);
    EXPECT_NE(game.Find("chart_DIVIDE_V1"), nullptr);
    EXPECT_EQ(game.Find("chart_DIVIDE_V0"), nullptr) << "a variant never played has no card";
    EXPECT_EQ(Text(card + "best/value"), "110");
    // Each run has 3 right answers out of 4, so the share is 75 % however many runs are summed.
    EXPECT_EQ(Text(card + "rightShare/value"), "75 %");
    EXPECT_EQ(Text(card + "lastPlayed/value"), "2027-01-02");
    EXPECT_EQ(Text(card + "chart_SUMA_Y_RESTA_V0/yBest"), "110");
    // The last ten runs, oldest first: the scores 20 to 110.
    EXPECT_EQ(Text(card + "chart_SUMA_Y_RESTA_V0/value0"), "20");
    EXPECT_EQ(Text(card + "chart_SUMA_Y_RESTA_V0/value9"), "110");
    // Bars are numbered from 0, so bar10 would be an eleventh.
    EXPECT_EQ(game.Find(card + "chart_SUMA_Y_RESTA_V0/bar10"), nullptr);
    EXPECT_EQ(Text("card_DIVIDE_V1/rightShare/value"), "-") << "no answer given";
    EXPECT_FALSE(game.Find("progressPage/emptyText")->ActiveSelf());
}

TEST_F(ProgressPageTest, WithoutFinishedRunsThePageSaysSo)
{
    OpenThroughTheGate();
    EXPECT_TRUE(game.Find("progressPage/emptyText")->ActiveSelf());
}

// What a spreadsheet would read: the rows as Python's csv module parses the file.
std::vector<std::string> ReadWithPython(const std::string& path)
{
    // The script and the path each stand in single quotes for the shell, so the path must not
    // contain one. DictReader takes the header row as its keys: columns are found by name,
    // whatever their order, and the header is not among the rows returned.
    const std::string command =
        "/usr/bin/python3 -c 'import csv, sys\n"
        "with open(sys.argv[1], newline=\"\") as f:\n"
        "    for row in csv.DictReader(f):\n"
        "        print(\"|\".join(row[k] for k in (\"kind\", \"variant\", \"played_at\", "
        "\"score\", \"right_answers\", \"wrong_answers\", \"skips_used\", "
        "\"length_seconds\")))' '" +
        path + "'";
    std::vector<std::string> rows;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        // An empty result makes the caller's comparison fail, so a shell that did not start cannot
        // pass unnoticed.
        return rows;
    }
    char line[512];
    // Reads up to 511 characters at a time; a longer line would come back as two entries.
    while (std::fgets(line, sizeof line, pipe)) {
        std::string row(line);
        if (!row.empty() && row.back() == '\n') {
            row.pop_back();
        }
        rows.push_back(row);
    }
    // A missing column raises an error in the script, which shows here as a nonzero exit status.
    EXPECT_EQ(pclose(pipe), 0);
    return rows;
}

TEST_F(ProgressPageTest, TheExportWritesTheWholeHistoryAsCsvIntoTheDataFolderAndShowsWhere)
{
    history.Add({.kind = ActivityKind::SIMPLIFICA,
                 .playedAt = kNoon - kDay,
                 .score = 30,
                 .rightAnswers = 3,
                 .wrongAnswers = 2,
                 .skipsUsed = 1,
                 .lengthSeconds = 120});
    history.Add({.kind = ActivityKind::REPRESENTA,
                 .variant = 1,
                 .playedAt = kNoon,
                 .score = 70,
                 .rightAnswers = 7,
                 .lengthSeconds = 90});
    OpenThroughTheGate();
    // The clock gives the file its name: five seconds past noon ends it in 20270102-120005.
    Page().now = [] { return kNoon + 5; };
    game.Tap("exportButton");

    const std::string path = directory.File("fraction-sprint-progress-20270102-120005.csv");
    EXPECT_TRUE(game.Find("progressPage/exportSaved")->ActiveSelf());
    EXPECT_EQ(Text("progressPage/exportSaved/exportPath"), path);
    // Counts left unset when a run is added are written as 0, as in the second row's wrong answers
    // and skips.
    EXPECT_EQ(ReadWithPython(path),
              (std::vector<std::string>{"SIMPLIFICA|0|2027-01-01T12:00:00Z|30|3|2|1|120",
                                        "REPRESENTA|1|2027-01-02T12:00:00Z|70|7|0|0|90"}));
}

TEST_F(ProgressPageTest, AnExportThatCannotBeWrittenSaysSo)
{
    OpenThroughTheGate();
    // Fixing the clock makes the export's name known in advance, so the folder created below can
    // take exactly that name.
    Page().now = [] { return kNoon; };
    // A folder in the way of the file's name.
    std::filesystem::create_directory(directory.Path() / RunHistoryCsv::FileName(kNoon));
    game.Tap("exportButton");
    EXPECT_TRUE(game.Find("progressPage/exportFailed")->ActiveSelf());
    EXPECT_FALSE(game.Find("progressPage/exportSaved")->ActiveSelf());
}

} // namespace
