/*
 * Sends events to a log that writes one JSON object per line, then reads the file back and
 * compares its lines. Time comes from a clock passed in, so the tests decide each timestamp. When
 * opening or writing fails, the log reports it once and drops events from then on, so a caller can
 * go on sending.
 */
#include "temporary_directory.h"

#include "engine/jsonl_analytics_log.h"
#include "engine/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class JsonlAnalyticsLogTest : public testing::Test {
protected:
    TemporaryDirectory directory;
    std::string path = directory.File("analytics.jsonl");
    double now = 0.0;
    std::function<double()> clock = [this] { return now; };
};

TEST_F(JsonlAnalyticsLogTest, WritesOneObjectPerEventInOrder)
{
    engine::JsonlAnalyticsLog log(path, clock);
    now = 12.5;
    log.SendEvent("partida_terminada", {{"aciertos", 3}, {"fallos", -1}});
    // The clock runs backwards here: lines keep the order of the calls, not of their times.
    now = 3.0;
    log.SendEvent("menu_abierto", {});

    // The log is still open, so each event has to reach the file before SendEvent returns.
    EXPECT_THAT(
        Lines(path),
        testing::ElementsAre(
            R"({"time": 12.5, "name": "partida_terminada", "params": {"aciertos": 3, "fallos": -1}})",
            R"({"time": 3, "name": "menu_abierto", "params": {}})"));
}

TEST_F(JsonlAnalyticsLogTest, EscapesQuotesBackslashesAndControlCharacters)
{
    engine::JsonlAnalyticsLog log(path, clock);
    // The space after \x01 ends the hex escape; ñ is not ASCII and passes through unescaped.
    log.SendEvent("a\"b\\c\nd\te\x01 ñ", {{"k\"ey", 1}});

    EXPECT_THAT(
        Lines(path),
        testing::ElementsAre(
            R"({"time": 0, "name": "a\"b\\c\u000ad\u0009e\u0001 ñ", "params": {"k\"ey": 1}})"));
}

TEST_F(JsonlAnalyticsLogTest, AppendsToTheLogOfEarlierRuns)
{
    // Each temporary log is destroyed at the end of its statement, so the second one opens a file
    // that already has a line.
    engine::JsonlAnalyticsLog(path, clock).SendEvent("first_run", {});
    engine::JsonlAnalyticsLog(path, clock).SendEvent("second_run", {});
    EXPECT_EQ(Lines(path).size(), 2u);
}

TEST_F(JsonlAnalyticsLogTest, AnUnopenableFileLogsOneErrorAndDropsEvents)
{
    std::string unwritable = directory.File("missing-folder/analytics.jsonl");
    engine::LogCapture capture;
    engine::JsonlAnalyticsLog log(unwritable, clock);
    log.SendEvent("dropped", {});
    log.SendEvent("dropped", {});

    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_THAT(capture.Entries()[0].message,
                testing::StartsWith("Analytics: cannot open " + unwritable + ": "));
}

TEST_F(JsonlAnalyticsLogTest, AFailingWriteLogsOneErrorAndDropsLaterEvents)
{
    engine::LogCapture capture;
    // On Linux /dev/full opens normally but fails writes for lack of space, which reaches the
    // write error rather than the open error.
    engine::JsonlAnalyticsLog log("/dev/full", clock);
    log.SendEvent("lost", {});
    log.SendEvent("lost", {});

    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_THAT(capture.Entries()[0].message,
                testing::StartsWith("Analytics: cannot write /dev/full: "));
}

} // namespace
