/*
 * Checks a preference store against real SQLite files in a temporary directory, including damaged
 * files, faults and sudden process death. Tests write through the store, then look at the file
 * over a separate connection, so what they see is what reached the disk and not what the store
 * remembers. Faults come from a hook shared by the whole process, which the fault fixture clears
 * when it is destroyed. The crash tests run the store in a child process and inspect the file from
 * the parent.
 */
#include "temporary_directory.h"

#include "engine/log.h"
#include "engine/sqlite_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every row of a query on the file, columns joined with '|', opened behind the store's back.
std::vector<std::string> Query(const std::string& path, const std::string& sql)
{
    sqlite3* database = nullptr;
    // With the create flag, querying a path that has no file makes an empty database there. That
    // is how the tests build databases of their own, but it also means this function cannot tell
    // whether a file exists.
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> rows;
    // SQL that does not compile gives no rows and no error, so a missing table shows up as an
    // empty result. Statements such as CREATE or UPDATE run through the same loop: the first step
    // carries them out and returns no row.
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // The text pointer is null for an SQL NULL, which is read here as an empty column.
                // It stays valid only until the next step, so it is copied into the row at once.
                const unsigned char* text = sqlite3_column_text(statement, i);
                if (i > 0) {
                    row += '|';
                }
                row += text ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(row);
        }
    }
    // The statement must go before the connection: sqlite3_close refuses to close while one is
    // still unfinalized, and the handle and its locks would stay. Finalizing null, after a failed
    // prepare, does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

void WriteFile(const std::string& path, const std::string& content)
{
    // The stream is a temporary, so it is flushed and closed by the end of this statement and the
    // bytes are in the file when the function returns. Earlier content is truncated.
    std::ofstream(path, std::ios::binary) << content;
}

// A real database whose b-tree pages have been overwritten: it opens, but fails quick_check.
void WriteCorruptDatabase(const std::string& path)
{
    Query(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT)");
    // 3000 rows spread the table and its key index over many pages, so the bytes overwritten below
    // fall inside the file and not past its end.
    Query(path, "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000) "
                "INSERT INTO prefs SELECT 'key' || x, 'int', x FROM c");
    // Opening for both reading and writing keeps the existing content; writing alone would
    // truncate the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // With 4096-byte pages this is offset 20580, in the sixth page. The 300 bytes end at 20880,
    // still in that page, so the header and schema on the first page stay readable.
    file.seekp(4096 * 5 + 100);
    file << std::string(300, '\xff');
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    TemporaryDirectory directory;
    // Initialised from `directory`, which must therefore stay declared above it.
    std::string path = directory.File("preferences.sqlite3");

    std::vector<fs::path> DamagedFiles() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(directory.Path())) {
            if (entry.path().filename().string().starts_with("preferences.sqlite3.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopeningTheFile)
{
    // Values that lose bits if written with too few digits: 0.1 and a third have no exact binary
    // form, 1e-40 is subnormal and 3.4028235e38 is the largest finite float. They are compared for
    // exact equality after the round trip.
    const std::vector<float> floats = {0.1f, 1.0f / 3.0f, 1e-40f, 3.4028235e38f, -2.5f};
    {
        // The inner scope destroys this store before the next one opens the file, so the values
        // read below cannot come from its memory.
        engine::SqlitePreferenceStore store(path);
        store.SetInt("count", -42);
        store.SetString("name", "zh_Hant \"\\\n");
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store.SetFloat("float" + std::to_string(i), floats[i]);
        }
        store.SetInt("replaced", 1);
        store.SetInt("replaced", 2);
    }
    engine::SqlitePreferenceStore store(path);
    EXPECT_FALSE(store.InMemory());
    EXPECT_EQ(store.GetInt("count"), -42);
    EXPECT_EQ(store.GetInt("replaced"), 2);
    EXPECT_EQ(store.GetString("name"), "zh_Hant \"\\\n");
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(store.GetFloat("float" + std::to_string(i)), floats[i]) << i;
    }
}

TEST_F(SqlitePreferenceStoreTest, RowsHoldTheKindAndTheValueAsText)
{
    {
        engine::SqlitePreferenceStore store(path);
        store.SetInt("i", 7);
        store.SetFloat("f", 0.1f);
        store.SetString("t", "hola");
    }
    // 0.1f is expected as the short text 0.1, not as the longer decimal expansion of the float's
    // actual value.
    EXPECT_THAT(Query(path, "SELECT key, kind, value FROM prefs ORDER BY key"),
                testing::ElementsAre("f|float|0.1", "i|int|7", "t|text|hola"));
    // WAL mode is recorded in the database file itself, so a separate connection sees it too.
    EXPECT_THAT(Query(path, "PRAGMA journal_mode"), testing::ElementsAre("wal"));
}

TEST_F(SqlitePreferenceStoreTest, ATextThatIsNotANumberReadsAsAbsent)
{
    {
        engine::SqlitePreferenceStore store(path);
        store.SetInt("i", 7);
        store.SetFloat("f", 0.5f);
    }
    // The text starts with a valid number: a parser that stopped at the first bad character would
    // return 7, while the test wants the whole value rejected and 0 returned.
    Query(path, "UPDATE prefs SET value = '7 apples' WHERE key = 'i'");
    Query(path, "UPDATE prefs SET value = '0,5' WHERE key = 'f'");
    engine::SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetInt("i"), 0);
    EXPECT_EQ(store.GetFloat("f"), 0.0f);
}

TEST_F(SqlitePreferenceStoreTest, SaveLeavesEverythingInTheMainFile)
{
    engine::SqlitePreferenceStore store(path);
    store.SetInt("score", 57);
    store.Save();
    std::string copy = directory.File("copy.sqlite3");
    // Only the main file is copied, while the store is still open. In WAL mode a committed row may
    // still sit in the side file next to it, so the copy holds the score only if Save has moved it
    // across.
    fs::copy_file(path, copy);
    EXPECT_THAT(Query(copy, "SELECT value FROM prefs WHERE key = 'score'"),
                testing::ElementsAre("57"));
}

struct DamagedCase {
    const char* name;
    void (*write)(const std::string& path);
};

// The writer is a function, so the name is all there is to print.
void PrintTo(const DamagedCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedFileTest : public SqlitePreferenceStoreTest,
                        public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, IsMovedAsideAndReplacedByAFreshDatabase)
{
    GetParam().write(path);
    // Measured before the store is constructed, because afterwards the path names the fresh
    // database. The equal size below shows that the file set aside is the damaged one at its full
    // length.
    auto damagedSize = fs::file_size(path);
    // The capture must exist before the store, whose constructor logs the warning.
    engine::LogCapture capture;

    engine::SqlitePreferenceStore store(path);

    std::vector<fs::path> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 1u);
    std::string aside = damaged[0].string();
    EXPECT_EQ(fs::file_size(aside), damagedSize);
    ASSERT_EQ(capture.Entries().size(), 1u);
    const engine::LogEntry& entry = capture.Entries()[0];
    EXPECT_EQ(entry.level, engine::LogLevel::Warning);
    EXPECT_THAT(entry.message, testing::StartsWith("Preferences: damaged database " + path));
    EXPECT_THAT(entry.message, testing::EndsWith(" moved aside to " + aside));

    EXPECT_FALSE(store.InMemory());
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("fresh", 1);
    // A second store reads the value from the file while the first is still open, which shows that
    // the replacement database really takes writes.
    EXPECT_EQ(engine::SqlitePreferenceStore(path).GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedFileTest,
                         testing::Values(DamagedCase{"NotADatabase",
                                                     [](const std::string& path) {
                                                         WriteFile(path, "these are not the bytes");
                                                     }},
                                         DamagedCase{"FailsQuickCheck", WriteCorruptDatabase}),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return info.param.name;
                         });

TEST_F(SqlitePreferenceStoreTest, AnEarlierDamagedCopyIsNeverOverwritten)
{
    WriteFile(path, "first damaged file");
    engine::LogCapture capture;
    {
        engine::SqlitePreferenceStore store(path);
    }
    // Overwrites the fresh database the first store left, so the same path is damaged a second
    // time.
    WriteFile(path, "second damaged file, a little longer");
    {
        engine::SqlitePreferenceStore store(path);
    }

    std::vector<std::uintmax_t> sizes;
    for (const fs::path& copy : DamagedFiles()) {
        sizes.push_back(fs::file_size(copy));
    }
    // The two texts are 18 and 36 bytes long, so the sizes tell the copies apart and show that
    // neither replaced the other. Directory order is unspecified, hence the unordered match.
    EXPECT_THAT(sizes, testing::UnorderedElementsAre(18u, 36u));
}

TEST_F(SqlitePreferenceStoreTest, ADatabaseOfAnotherShapeIsLeftAloneAndTheRunPlaysInMemory)
{
    // A sound SQLite file whose table has the expected name but not the key, kind and value
    // columns. It is not damage, so it must be neither moved aside nor changed.
    Query(path, "CREATE TABLE prefs (name)");
    Query(path, "INSERT INTO prefs VALUES ('kept')");
    engine::LogCapture capture;
    {
        engine::SqlitePreferenceStore store(path);
        EXPECT_TRUE(store.InMemory());
        store.SetInt("score", 3);
        EXPECT_EQ(store.GetInt("score"), 3);
        store.Save();
    }
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_THAT(Query(path, "SELECT name FROM prefs"), testing::ElementsAre("kept"));
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_THAT(capture.Entries()[0].message,
                testing::StartsWith("Preferences: cannot read " + path));
}

TEST_F(SqlitePreferenceStoreTest, AMissingFolderKeepsSettingsInMemoryUntilItExists)
{
    // SQLite creates a missing file but not a missing folder, so opening fails until the test
    // creates the directory.
    const fs::path folder = directory.Path() / "not-yet";
    const std::string later = (folder / "preferences.sqlite3").string();
    engine::LogCapture capture;

    engine::SqlitePreferenceStore store(later);

    EXPECT_TRUE(store.InMemory());
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_THAT(capture.Entries()[0].message,
                testing::StartsWith("Preferences: cannot write " + later +
                                    " (it cannot be opened: its folder is missing or read-only"));
    store.SetString("Idioma", "fr");
    EXPECT_EQ(store.GetString("Idioma"), "fr");
    store.Save();
    EXPECT_FALSE(fs::exists(later));

    fs::create_directory(folder);
    // The same store object recovers: this Save finds the folder, creates the database and writes
    // the setting made while it was in memory.
    store.Save();
    EXPECT_FALSE(store.InMemory());
    EXPECT_THAT(Query(later, "SELECT value FROM prefs WHERE key = 'Idioma'"),
                testing::ElementsAre("fr"));
}

// The file holds a best score and its checksum: what each fault below must never lose.
class FaultTest : public SqlitePreferenceStoreTest {
protected:
    // Runs before the test body installs a hook, so the starting pair is written without faults
    // and the store is closed again.
    FaultTest()
    {
        engine::SqlitePreferenceStore store(path);
        store.BeginBatch();
        store.SetInt("score", 5);
        store.SetString("scoreCK", "five");
        store.EndBatch();
    }
    // The hook is static and would otherwise carry over into later tests in the same process.
    ~FaultTest() override { engine::SqlitePreferenceStore::SetFaultHook(nullptr); }

    static void FailAt(std::string step, int code)
    {
        // The step is captured by value because the hook outlives this call. SQLITE_OK lets a step
        // go ahead; any other code makes the matching step fail with it. The key is ignored, so
        // "upsert" fails for every row.
        engine::SqlitePreferenceStore::SetFaultHook(
            [step, code](std::string_view at, std::string_view) {
                return at == step ? code : SQLITE_OK;
            });
    }

    std::vector<std::string> Stored() const
    {
        // Reads over its own connection, which the hook does not touch, so the file can be
        // inspected while a fault is active. The order puts "rest" before "score" and "score"
        // before "scoreCK".
        return Query(path, "SELECT key, value FROM prefs ORDER BY key");
    }

    static void WriteSix(engine::SqlitePreferenceStore& store)
    {
        store.BeginBatch();
        store.SetInt("score", 6);
        store.SetString("scoreCK", "six");
        store.EndBatch();
    }

    const std::vector<std::string> five = {"score|5", "scoreCK|five"};
    const std::vector<std::string> six = {"score|6", "scoreCK|six"};
};

struct FaultCase {
    const char* name;
    const char* step;
    int code;
    // Words the one warning must hold, naming the cause.
    const char* cause;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class OpenFaultTest : public FaultTest, public testing::WithParamInterface<FaultCase> {};

// A file that cannot take writes for now is read and kept; the run plays on with its values and
// writes once the cause is gone.
TEST_P(OpenFaultTest, KeepsTheFileReadsItsValuesAndWritesOnceItCan)
{
    // Set before the store is constructed, since the constructor performs the "open" step.
    FailAt("open", GetParam().code);
    engine::LogCapture capture;
    engine::SqlitePreferenceStore store(path);

    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_TRUE(store.InMemory());
    EXPECT_EQ(store.GetInt("score"), 5);
    EXPECT_EQ(store.GetString("scoreCK"), "five");
    WriteSix(store);
    store.Save();
    EXPECT_EQ(store.GetInt("score"), 6);
    // The store already answers 6 while the file still holds 5: the new pair is waiting in memory,
    // even after Save.
    EXPECT_EQ(Stored(), five);
    ASSERT_EQ(capture.Entries().size(), 1u) << "one warning for as long as the cause lasts";
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_THAT(capture.Entries()[0].message,
                testing::StartsWith("Preferences: cannot write " + path + " (" + GetParam().cause));

    engine::SqlitePreferenceStore::SetFaultHook(nullptr);
    store.Save();
    EXPECT_FALSE(store.InMemory());
    EXPECT_EQ(Stored(), six);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, OpenFaultTest,
    testing::Values(FaultCase{"FullDisk", "open", SQLITE_FULL, "the disk is full"},
                    FaultCase{"ReadOnlyFile", "open", SQLITE_READONLY,
                              "the file or its folder is read-only"},
                    FaultCase{"ReadOnlyFolder", "open", SQLITE_CANTOPEN,
                              "it cannot be opened: its folder is missing or read-only"},
                    FaultCase{"LockedByAnotherProcess", "open", SQLITE_BUSY,
                              "another process holds a lock on it"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

class WriteFaultTest : public FaultTest, public testing::WithParamInterface<FaultCase> {};

// A write that fails in the middle leaves the file as it was, stays pending in memory and is
// written, whole and in order, by the next attempt once the fault is gone.
TEST_P(WriteFaultTest, KeepsThePendingWritesAndWritesThemWholeLater)
{
    engine::SqlitePreferenceStore store(path);
    FailAt(GetParam().step, GetParam().code);
    engine::LogCapture capture;

    WriteSix(store);
    // Written outside the batch, after it has failed. It joins the queue behind the batch's two
    // entries, which makes the three pending writes expected below.
    store.SetInt("rest", 2);

    EXPECT_EQ(store.GetInt("score"), 6);
    EXPECT_EQ(store.PendingWrites(), 3u);
    EXPECT_EQ(Stored(), five);
    ASSERT_EQ(capture.Entries().size(), 1u) << "one warning for as long as the cause lasts";
    EXPECT_THAT(capture.Entries()[0].message,
                testing::HasSubstr(std::string("(") + GetParam().cause));

    engine::SqlitePreferenceStore::SetFaultHook(nullptr);
    store.RetryPendingWrites();
    EXPECT_EQ(store.PendingWrites(), 0u);
    EXPECT_THAT(Stored(), testing::ElementsAre("rest|2", "score|6", "scoreCK|six"));
}

// The steps cover different depths of a transaction: at "begin" nothing has been written, while at
// "commit" the rows have been and must be rolled back for the file to keep the old pair.
INSTANTIATE_TEST_SUITE_P(
    Steps, WriteFaultTest,
    testing::Values(
        FaultCase{"LockedAtBegin", "begin", SQLITE_BUSY, "another process holds a lock on it"},
        FaultCase{"FullDiskMidway", "upsert", SQLITE_FULL, "the disk is full"},
        FaultCase{"FullDiskAtCommit", "commit", SQLITE_FULL, "the disk is full"},
        FaultCase{"DiskErrorAtCommit", "commit", SQLITE_IOERR, "the disk reported an error"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A real lock held by another connection: the write must not wait for it (the lock is let go
// only once the write has returned), and goes in once the lock is gone.
TEST_F(FaultTest, AWriteNeverWaitsForALockAndGoesInOnceItIsReleased)
{
    engine::SqlitePreferenceStore store(path);
    std::promise<void> locked;
    std::promise<void> release;
    std::thread holder([&] {
        sqlite3* other = nullptr;
        sqlite3_open(path.c_str(), &other);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write and leave the store free to go ahead.
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        locked.set_value();
        // Should the write wait after all, the lock goes after a while and the check below fails.
        release.get_future().wait_for(std::chrono::seconds(3));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    locked.get_future().wait();
    engine::LogCapture capture;

    WriteSix(store);
    // Counted before the lock is released. Had the write waited for the holder to give up, it
    // would have gone through and the count would be 0 instead of 2.
    const std::size_t pendingWhileLocked = store.PendingWrites();
    release.set_value();
    holder.join();

    EXPECT_EQ(pendingWhileLocked, 2u);
    EXPECT_EQ(store.GetInt("score"), 6);
    store.RetryPendingWrites();
    EXPECT_EQ(Stored(), six);
}

class KillFaultTest : public FaultTest, public testing::WithParamInterface<const char*> {};

// The process dies between two statements of one batch: neither the new value nor its checksum
// may be found, and the old pair must be there whole.
TEST_P(KillFaultTest, ACrashInsideABatchLeavesTheOldValueAndChecksum)
{
    const std::string killAt = GetParam();
    // The block runs in a child process, so its hook and its death do not affect the parent. If
    // the hook never matches, the child reaches the normal exit and the expectation of SIGKILL
    // fails.
    EXPECT_EXIT(
        {
            engine::Log::SetStderrEnabled(false);
            engine::SqlitePreferenceStore::SetFaultHook(
                [killAt](std::string_view step, std::string_view key) {
                    // Step and key are joined and compared whole, so "upsert:score" does not match
                    // the row "scoreCK". The commit step has an empty key, which gives "commit:".
                    if (std::string(step) + ":" + std::string(key) == killAt) {
                        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance
                        // to roll back or tidy the file.
                        std::raise(SIGKILL);
                    }
                    return SQLITE_OK;
                });
            engine::SqlitePreferenceStore store(path);
            WriteSix(store);
            std::exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(Query(path, "PRAGMA integrity_check"), testing::ElementsAre("ok"));
    EXPECT_EQ(Stored(), five);
}

INSTANTIATE_TEST_SUITE_P(Steps, KillFaultTest,
                         testing::Values("upsert:score", "upsert:scoreCK", "commit:"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // A colon is not allowed in a test name: "upsert:scoreCK" becomes
                             // "upsertscoreCK" and "commit:" becomes "commit".
                             std::erase(name, ':');
                             return name;
                         });

// A child writes three entries in a loop, each round starting from the stored counter, and is
// killed at arbitrary moments. Every reopen must pass the integrity check and show, for each
// entry, either the value of the last round or the one before it: never a torn or lost value.
TEST_F(SqlitePreferenceStoreTest, SurvivesBeingKilledInTheMiddleOfWrites)
{
    const int delaysMicroseconds[] = {0, 1500, 300, 7000, 50, 2500, 12000, 900, 4000, 200};
    int lastCount = 0;
    for (int delay : delaysMicroseconds) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ready[0]);
            engine::Log::SetStderrEnabled(false);
            engine::SqlitePreferenceStore store(path);
            // Continues from the stored counter, so each round's count must exceed the last one
            // seen; a lost value would show as a count that did not grow.
            const int first = store.GetInt("count") + 1;
            for (int count = first;; ++count) {
                store.SetInt("count", count);
                store.SetFloat("half", static_cast<float>(count) / 2.0f);
                store.SetString("name", "round-" + std::to_string(count));
                if (count == first && write(ready[1], "x", 1) != 1) {
                    // _exit leaves without running the exit handlers or flushing the buffers
                    // inherited from the test process.
                    _exit(1);
                }
            }
        }
        // The parent drops its copy of the write end, so if the child dies early the read below
        // returns 0 and fails instead of blocking forever.
        close(ready[1]);
        // The kill lands only once the child has finished one whole round.
        char signal;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so it can neither write nor hold a lock when the
        // file is opened again.
        waitpid(child, &status, 0);
        close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        EXPECT_THAT(Query(path, "PRAGMA integrity_check"), testing::ElementsAre("ok"));
        engine::LogCapture capture;
        engine::SqlitePreferenceStore store(path);
        // No warning means the file was opened as it stood, not moved aside as damaged or replaced
        // by memory.
        EXPECT_TRUE(capture.Entries().empty());
        int count = store.GetInt("count");
        EXPECT_GT(count, lastCount);
        // The three entries are separate writes, with the counter first. A kill right after count
        // 8 is stored leaves half at 3.5 and the name at "round-7", which is allowed; anything
        // older would be a lost write.
        EXPECT_THAT(store.GetFloat("half"), testing::AnyOf(count / 2.0f, (count - 1) / 2.0f));
        EXPECT_THAT(store.GetString("name"), testing::AnyOf("round-" + std::to_string(count),
                                                            "round-" + std::to_string(count - 1)));
        lastCount = count;
    }
}

} // namespace
