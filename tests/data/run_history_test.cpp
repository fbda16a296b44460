/*
 * Checks how RunHistory opens, upgrades, refuses and reads back its SQLite file. Tests prepare the
 * file through RunHistory itself, raw SQL or plain bytes, then open it with a new RunHistory and
 * compare the runs, the schema version or the log. Inner blocks end one user of the file before
 * the next opens it, so what is read back has come from disk.
 */
#include "../engine/temporary_directory.h"

#include "data/run_history.h"
#include "engine/log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const RunRecord kRun{.kind = ActivityKind::DIVIDE,
                     .variant = 1,
                     .playedAt = 1798000000,
                     .score = 70,
                     .rightAnswers = 5,
                     .wrongAnswers = 2,
                     .skipsUsed = 0,
                     .lengthSeconds = 90};

// Runs SQL on the file the way another program (or an older game) would.
void Sql(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    const int result = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
    // Closed before the result is checked, because a failing ASSERT returns at once and would
    // leave the handle open.
    sqlite3_close(handle);
    ASSERT_EQ(result, SQLITE_OK) << sql;
}

class RunHistoryTest : public testing::Test {
protected:
    // Must stay declared above path, whose initialiser calls it; members are initialised in order
    // of declaration.
    TemporaryDirectory directory;
    const std::string path = directory.File("history.sqlite3");
};

TEST_F(RunHistoryTest, AnEmptyDatabaseIsBroughtToTheCurrentSchemaAndKeepsRuns)
{
    // Zero is also what SQLite reports for a database whose user_version was never set.
    Sql(path, "PRAGMA user_version = 0");
    {
        RunHistory history(path);
        ASSERT_TRUE(history.IsOpen());
        EXPECT_EQ(history.SchemaVersion(), RunHistory::kSchemaVersion);
        EXPECT_TRUE(history.All().empty());
        EXPECT_TRUE(history.Add(kRun));
    }
    RunHistory reopened(path);
    EXPECT_EQ(reopened.All(), std::vector<RunRecord>{kRun});
}

TEST_F(RunHistoryTest, AFileOfTheCurrentVersionOpensUnchangedWithItsRunsInTimeOrder)
{
    RunRecord earlier = kRun;
    // The earlier run is added second, so insertion order (1798000000, then 1797913600) differs
    // from time order and only sorting by playedAt gives the expected list.
    earlier.playedAt -= 86400;
    earlier.kind = ActivityKind::REPRESENTA;
    {
        RunHistory history(path);
        history.Add(kRun);
        history.Add(earlier);
    }
    RunHistory reopened(path);
    EXPECT_EQ(reopened.SchemaVersion(), RunHistory::kSchemaVersion);
    EXPECT_EQ(reopened.All(), (std::vector<RunRecord>{earlier, kRun}));
}

TEST_F(RunHistoryTest, AFileOfANewerGameIsLeftAloneAndRecordsNothing)
{
    // The version has to stay above kSchemaVersion for this test to mean anything; the log text
    // below repeats the 99.
    Sql(path, "CREATE TABLE runs (anything TEXT); PRAGMA user_version = 99");
    // Starts before the history is constructed, since opening the file is what writes the message.
    engine::LogCapture capture;
    RunHistory history(path);
    EXPECT_FALSE(history.IsOpen());
    EXPECT_FALSE(history.Add(kRun));
    EXPECT_TRUE(capture.Contains("Progress history: " + path +
                                 " was written by a newer version (99); it is left as it is "
                                 "and this run records no progress"));
}

TEST_F(RunHistoryTest, AFileThatIsNoDatabaseIsLeftAsItIsAndRecordsNothing)
{
    {
        std::ofstream out(path, std::ios::binary);
        out << "these are not the bytes of a database, but they may be someone's";
    }
    engine::LogCapture capture;
    RunHistory history(path);
    EXPECT_FALSE(history.IsOpen());
    EXPECT_FALSE(history.Add(kRun));
    EXPECT_TRUE(history.All().empty());
    EXPECT_TRUE(capture.ContainsPrefix("Progress history: cannot set up " + path));
    std::ifstream in(path, std::ios::binary);
    // The empty braces make a default istreambuf_iterator, which marks the end of the stream.
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "these are not the bytes of a database, but they may be someone's");
}

TEST_F(RunHistoryTest, ARowOfAKindThisGameDoesNotKnowIsNotShown)
{
    {
        RunHistory history(path);
        history.Add(kRun);
    }
    // The row fills the same columns as a real run, so its unknown kind is what keeps it out of
    // All().
    Sql(path, "INSERT INTO runs (kind, variant, played_at, score, right_answers, wrong_answers, "
              "skips_used, length_seconds) VALUES ('PERCENT', 0, 1, 1, 1, 1, 1, 1)");
    EXPECT_EQ(RunHistory(path).All(), std::vector<RunRecord>{kRun});
}

} // namespace
