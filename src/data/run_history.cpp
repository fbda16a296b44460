/*
 * Owns one SQLite connection per RunHistory. The constructor opens the file and then migrates it;
 * if either fails the connection is dropped, and from then on Add returns false and All returns
 * nothing. Add and All prepare a statement for each call and finalize it on return, so none is
 * left when the connection closes. A separate process-wide pointer names the installed history
 * without owning it.
 */
#include "data/run_history.h"

#include "engine/log.h"
#include "exercises/activity_kind_names.h"

#include <sqlite3.h>

#include <array>
#include <optional>
#include <utility>

namespace {

// Step i brings a file of schema version i to version i + 1. A later version appends a step
// (an ALTER TABLE, a new table, a copy); a step once shipped never changes.
constexpr std::array<const char*, RunHistory::kSchemaVersion> kMigrations = {
    "CREATE TABLE runs (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, variant INTEGER NOT NULL, "
    "played_at INTEGER NOT NULL, score INTEGER NOT NULL, right_answers INTEGER NOT NULL, "
    "wrong_answers INTEGER NOT NULL, skips_used INTEGER NOT NULL, "
    "length_seconds INTEGER NOT NULL)",
};

constexpr const char* kInsert =
    "INSERT INTO runs (kind, variant, played_at, score, right_answers, wrong_answers, "
    "skips_used, length_seconds) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// The id breaks ties, so runs that ended in the same second come back in the order they were
// stored. ReadRow reads the columns by position, so the two must change together.
constexpr const char* kSelectAll =
    "SELECT kind, variant, played_at, score, right_answers, wrong_answers, skips_used, "
    "length_seconds FROM runs ORDER BY played_at, id";

RunHistory*& InstalledHistory()
{
    static RunHistory* installed = nullptr;
    return installed;
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    return Statement(prepared);
}

// Call only after sqlite3_step returned SQLITE_ROW. Result columns count from 0, while the
// parameters bound in Add count from 1.
std::optional<RunRecord> ReadRow(sqlite3_stmt* row)
{
    const unsigned char* kindText = sqlite3_column_text(row, 0);
    // A kind this game does not know (written by a newer one) is not shown.
    const std::optional<ActivityKind> kind =
        ActivityKindFromName(kindText ? reinterpret_cast<const char*>(kindText) : "");
    if (!kind) {
        return std::nullopt;
    }
    RunRecord run;
    run.kind = *kind;
    run.variant = sqlite3_column_int(row, 1);
    run.playedAt = sqlite3_column_int64(row, 2);
    run.score = sqlite3_column_int(row, 3);
    run.rightAnswers = sqlite3_column_int(row, 4);
    run.wrongAnswers = sqlite3_column_int(row, 5);
    run.skipsUsed = sqlite3_column_int(row, 6);
    run.lengthSeconds = sqlite3_column_int(row, 7);
    return run;
}

} // namespace

void RunHistory::DatabaseCloser::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

RunHistory::RunHistory(std::string filePath) : path(std::move(filePath))
{
    if (!Open() || !Migrate()) {
        database.reset();
    }
}

RunHistory::~RunHistory()
{
    // Destroying a history that is not the installed one must leave the installed one in place.
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

RunHistory* RunHistory::Instance()
{
    return InstalledHistory();
}

void RunHistory::SetInstance(RunHistory* history)
{
    InstalledHistory() = history;
}

// Must run before any further SQLite call on the connection, which could replace the message. No
// handle at all means that SQLite could not allocate one while opening.
void RunHistory::Warn(const std::string& what) const
{
    const char* cause = database ? sqlite3_errmsg(database.get()) : "out of memory";
    engine::Log::Warning("Progress history: " + what + " " + path + " (" + cause + ")");
}

bool RunHistory::Open()
{
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must still be closed.
    // Owning it before the check sees to that and lets Warn read the cause from it.
    database.reset(handle);
    if (result != SQLITE_OK) {
        Warn("cannot open");
        return false;
    }
    // Another copy of the game may be writing a run; the end of an activity can wait that long.
    sqlite3_busy_timeout(handle, 200);
    // Each run is a durable transaction of its own, as with the preferences.
    if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=FULL")) {
        Warn("cannot set up");
        return false;
    }
    return true;
}

bool RunHistory::Execute(const std::string& sql) const
{
    return sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

int RunHistory::SchemaVersion() const
{
    if (!database) {
        return 0;
    }
    const Statement version = Prepare(database.get(), "PRAGMA user_version");
    return version && sqlite3_step(version.get()) == SQLITE_ROW
               ? sqlite3_column_int(version.get(), 0)
               : 0;
}

bool RunHistory::Migrate()
{
    const int stored = SchemaVersion();
    if (stored > kSchemaVersion) {
        engine::Log::Warning("Progress history: " + path + " was written by a newer version (" +
                             std::to_string(stored) +
                             "); it is left as it is and this run records no progress");
        return false;
    }
    // A newly created file reads as version 0, so with kSchemaVersion 1 it makes one pass:
    // kMigrations[0] runs and version 1 is stored. A file already at 1 makes none.
    for (int version = stored; version < kSchemaVersion; ++version) {
        // The step and the new version number land together or not at all.
        const bool migrated =
            Execute("BEGIN IMMEDIATE") && Execute(kMigrations[static_cast<std::size_t>(version)]) &&
            Execute("PRAGMA user_version = " + std::to_string(version + 1)) && Execute("COMMIT");
        if (!migrated) {
            // Warn comes before the ROLLBACK, which could replace the cause. If BEGIN itself
            // failed, the ROLLBACK has nothing to undo and its own failure is ignored.
            Warn("cannot bring the schema to version " + std::to_string(version + 1) + " in");
            Execute("ROLLBACK");
            return false;
        }
    }
    return true;
}

bool RunHistory::Add(const RunRecord& run)
{
    if (!database) {
        return false;
    }
    const Statement insert = Prepare(database.get(), kInsert);
    if (!insert) {
        Warn("cannot prepare a run for");
        return false;
    }
    // SQLITE_STATIC makes SQLite keep the pointer rather than copy the text, so the name must stay
    // valid until the statement is finalized.
    sqlite3_bind_text(insert.get(), 1, ActivityKindName(run.kind), -1, SQLITE_STATIC);
    sqlite3_bind_int(insert.get(), 2, run.variant);
    sqlite3_bind_int64(insert.get(), 3, run.playedAt);
    sqlite3_bind_int(insert.get(), 4, run.score);
    sqlite3_bind_int(insert.get(), 5, run.rightAnswers);
    sqlite3_bind_int(insert.get(), 6, run.wrongAnswers);
    sqlite3_bind_int(insert.get(), 7, run.skipsUsed);
    sqlite3_bind_int(insert.get(), 8, run.lengthSeconds);
    // An INSERT yields no rows, so SQLITE_DONE is its success. With no BEGIN around it the
    // statement commits by itself within this step.
    if (sqlite3_step(insert.get()) != SQLITE_DONE) {
        Warn("cannot store a finished run in");
        return false;
    }
    return true;
}

std::vector<RunRecord> RunHistory::All() const
{
    std::vector<RunRecord> runs;
    if (!database) {
        return runs;
    }
    const Statement select = Prepare(database.get(), kSelectAll);
    if (!select) {
        Warn("cannot read");
        return runs;
    }
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        // Rows of an unknown kind are skipped but stay in the file, so the result can be shorter
        // than the table.
        if (std::optional<RunRecord> run = ReadRow(select.get())) {
            runs.push_back(*run);
        }
    }
    return runs;
}
