// The game's real preference store: one SQLite file in the user's data directory. Every entry is
// held in memory as well, so a read never waits for the disk. A write (or a batch of writes) is
// one durable transaction, so a crash or a flat battery never leaves a value without its
// checksum. A file that SQLite finds corrupt is moved aside and replaced by a fresh one; a file
// that is only out of reach for now (a full disk, a read-only folder, a lock held by another
// process) is kept: the store plays on with the values in memory and writes what is pending, in
// order, once the file takes writes again.
#pragma once

#include "engine/preference_store.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens (or creates) the database at path and reads every entry. A corrupt file is renamed
    // to path + ".damaged-<unix time>" (with a further number when that name is taken) and a
    // fresh one is made.
    explicit SqlitePreferenceStore(std::string path);
    // Gives pending writes a last chance, waiting a little for a lock since no frame is at stake.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key) override;
    float GetFloat(const std::string& key) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void Save() override;
    void BeginBatch() override;
    void EndBatch() override;

    // Tries again to write what a lock, a full disk or a read-only folder held back. The game
    // calls it about once a second; it costs nothing when nothing is pending.
    void RetryPendingWrites();
    // Writes kept in memory that the file has not taken yet.
    std::size_t PendingWrites() const { return pending.size(); }
    // True while no file takes the writes.
    bool InMemory() const { return !database; }

#ifdef FS_PREFERENCE_FAULTS
    // Test builds only: called before each step of writing, "open" (for writing), "begin",
    // "upsert" (once per key) and "commit"; a result other than SQLITE_OK fails the step as if
    // SQLite had returned it. A hook may also end the process to play a crash at that step.
    using FaultHook = std::function<int(std::string_view step, std::string_view key)>;
    static void SetFaultHook(FaultHook hook);
#endif

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Clock = std::chrono::steady_clock;

    struct Entry {
        std::string kind;
        std::string value;
    };
    struct Write {
        std::string key;
        Entry entry;
    };

    bool OpenForWriting(int lockWaitMilliseconds);
    void CloseDatabase();
    bool Configure();
    bool LoadEntries(sqlite3* handle);
    bool LoadReadOnly();
    bool Execute(const char* sql);
    bool QuickCheckPasses();
    bool Fails(int result, sqlite3* handle);
    bool Injected(std::string_view step, std::string_view key);
    bool MoveAside();
    void KeepInMemory(bool fileRead);

    const Entry* Find(const std::string& key) const;
    void Set(const std::string& key, std::string_view kind, std::string value);
    void WritePending(bool reopenNow);
    bool Commit();
    bool Upsert(const Write& write);
    void WarnHeldBack();

    std::string path;
    int lastCode = 0;
    std::string lastError;
    std::map<std::string, Entry> entries;
    std::vector<Write> pending;
    int batchDepth = 0;
    // False when the file exists but could not be read: writing to it would then replace values
    // this run never saw, so it is left alone.
    bool fileMayBeWritten = true;
    Clock::time_point lastReopen;
    // The cause already reported, so that a long outage is reported once.
    int reportedCode = 0;
    // Declared before the statement so that it is finalized before the database closes.
    Database database;
    Statement upsertStatement;
};

} // namespace engine
