// The history of finished runs for the grown-ups' progress page: one row per run, in its own
// SQLite file beside the preferences. It is kept apart from the checksummed preferences on
// purpose: a history that grows for years must never slow down, lock or endanger the settings
// and best scores, and a damaged history must never cost them. Every run is one durable
// transaction. Nothing here leaves the device.
//
// The file carries its schema version (SQLite's user_version); opening runs every migration
// from the stored version up to kSchemaVersion, each in its own transaction. A file written by a
// newer game, or one that cannot be opened, is left untouched and the history is off for the run.
#pragma once

#include "data/run_record.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

class RunHistory {
public:
    static constexpr int kSchemaVersion = 1;

    // Opens (or creates) the history at path; ":memory:" keeps it in memory.
    explicit RunHistory(std::string path);
    ~RunHistory();
    RunHistory(const RunHistory&) = delete;
    RunHistory& operator=(const RunHistory&) = delete;

    // The history the game records into, or none (tests and a history that could not be opened).
    static RunHistory* Instance();
    static void SetInstance(RunHistory* history);

    // False while the history is off for this run.
    bool IsOpen() const { return database != nullptr; }
    // Stores one run; false (with a log line) when it cannot.
    bool Add(const RunRecord& run);
    // Every stored run, oldest first.
    std::vector<RunRecord> All() const;
    // Where the file is (the export goes beside it).
    const std::string& Path() const { return path; }
    // The schema version the open file holds; 0 when closed.
    int SchemaVersion() const;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };

    bool Open();
    bool Migrate();
    bool Execute(const std::string& sql) const;
    void Warn(const std::string& what) const;

    std::string path;
    std::unique_ptr<sqlite3, DatabaseCloser> database;
};
