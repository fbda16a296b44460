// The game's real preference store: one SQLite file in the user's data directory, written through
// at every set so that a crash or a flat battery never loses a best score. A file that cannot be
// used is moved aside and replaced by a fresh one, so a damaged disk file never stops a session.
#pragma once

#include "engine/preference_store.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens (or creates) the database at path. When the file is damaged it is renamed to
    // path + ".damaged-<unix time>" and a fresh one is made; when even that fails the store keeps
    // its entries in memory for the rest of the run.
    explicit SqlitePreferenceStore(std::string path);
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

    // True when the file could not be used and nothing will outlive this run.
    bool InMemory() const { return inMemory; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    struct Row {
        std::string kind;
        std::string value;
    };

    bool Open(const std::string& location);
    bool Configure();
    bool Execute(const char* sql);
    bool QuickCheckPasses();
    bool Prepare(const char* sql, Statement& statement);
    void Close();
    bool MoveAside();
    void OpenInMemory();

    std::optional<Row> Find(const std::string& key);
    std::optional<std::string> FindValue(const std::string& key, std::string_view kind);
    void Upsert(const std::string& key, std::string_view kind, std::string_view value);

    std::string path;
    std::string lastError;
    bool inMemory = false;
    // Declared before the statements so that they are finalized before it closes.
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    Statement selectStatement;
    Statement upsertStatement;
};

} // namespace engine
