/*
 * Stores each preference as a row of key, kind and text value, using two prepared statements that
 * live as long as the connection. Construction tries the file, then a fresh file after moving the
 * old one aside, then an in-memory database. Getters go through FindValue, which demands a
 * matching kind, and setters through Upsert, which replaces kind and value together. If even the
 * in-memory database fails, the statements stay null, reads give defaults and writes do nothing.
 */
#include "engine/sqlite_preference_store.h"

#include "engine/log.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// These tags are written into the rows, so changing one makes values already stored under it read
// as absent.
constexpr std::string_view kIntKind = "int";
constexpr std::string_view kFloatKind = "float";
constexpr std::string_view kTextKind = "text";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT)";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                                "value = excluded.value";

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    // SQLite returns a null pointer for an SQL NULL, which the value column permits.
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// A stored text that is not a whole number of the wanted type reads as absent.
template <typename T> T Parse(const std::optional<std::string>& text)
{
    T value{};
    if (!text) {
        return value;
    }
    const char* end = text->data() + text->size();
    auto [last, error] = std::from_chars(text->data(), end, value);
    // Requiring last == end rejects trailing characters: "12" gives 12, but "12x" gives 0.
    return error == std::errc() && last == end ? value : T{};
}

// Without a precision, to_chars writes the shortest text that from_chars reads back to the same
// value, regardless of locale. An int needs at most 11 characters, so 32 leaves ample room.
template <typename T> std::string Format(T value)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must outlive the
    // binding. Find and Upsert clear their bindings before returning for this reason.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

} // namespace

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string filePath) : path(std::move(filePath))
{
    // Short-circuiting sets the order: MoveAside runs only after a failed Open, and the second
    // Open only after a successful move.
    bool usable = Open(path) || (MoveAside() && Open(path));
    if (!usable) {
        OpenInMemory();
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::Open(const std::string& location)
{
    // Emptied so that a message left by QuickCheckPasses can be told apart from a failure that
    // still needs SQLite's own text.
    lastError.clear();
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(location.c_str(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a handle even when opening fails; it must be closed all the same.
    database.reset(handle);
    if (result != SQLITE_OK || !Configure()) {
        if (lastError.empty()) {
            // Read before Close, since the message belongs to the connection.
            lastError = handle ? sqlite3_errmsg(handle) : "out of memory";
        }
        Close();
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::Configure()
{
    // Set before the other steps, so that a lock held by another connection is waited on for up to
    // two seconds before they fail.
    sqlite3_busy_timeout(database.get(), 2000);
    // WAL with FULL sync makes every single upsert durable on its own, at the cost of an fsync
    // per write; settings change on button presses only, so that is affordable.
    return Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=FULL") &&
           QuickCheckPasses() && Execute(kCreateTable) && Prepare(kSelect, selectStatement) &&
           Prepare(kUpsert, upsertStatement);
}

bool SqlitePreferenceStore::Execute(const char* sql)
{
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePreferenceStore::QuickCheckPasses()
{
    Statement check;
    if (!Prepare("PRAGMA quick_check", check)) {
        return false;
    }
    if (sqlite3_step(check.get()) != SQLITE_ROW) {
        return false;
    }
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") {
        lastError = "quick check: " + verdict;
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::Prepare(const char* sql, Statement& statement)
{
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    // Also finalizes whatever statement was held before; after a failed prepare the pointer is
    // null.
    statement.reset(prepared);
    return result == SQLITE_OK;
}

void SqlitePreferenceStore::Close()
{
    // Statements go first because sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    selectStatement.reset();
    upsertStatement.reset();
    database.reset();
}

bool SqlitePreferenceStore::MoveAside()
{
    namespace fs = std::filesystem;
    std::error_code error;
    // With no file there is nothing to set aside, so the constructor goes straight to memory. The
    // error_code overloads report failures without throwing.
    if (!fs::exists(path, error)) {
        return false;
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string aside =
        path + ".damaged-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("Preferences: cannot move damaged database " + path +
                   " aside: " + error.message());
        return false;
    }
    // Leftover journal files belong to the damaged file; a fresh database must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        // The suffix follows the full name on both sides, so the journals still match the renamed
        // database.
        if (fs::exists(path + suffix, error)) {
            fs::rename(path + suffix, aside + suffix, error);
        }
    }
    Log::Warning("Preferences: damaged database " + path + " (" + lastError + ") moved aside to " +
                 aside);
    return true;
}

void SqlitePreferenceStore::OpenInMemory()
{
    inMemory = true;
    // Logged before Open, which clears lastError and with it the reason the file was rejected.
    Log::Error("Preferences: cannot use " + path + " (" + lastError +
               "); settings are kept in memory for this run");
    if (!Open(":memory:")) {
        Log::Error("Preferences: cannot open an in-memory database (" + lastError +
                   "); settings are not kept");
    }
}

std::optional<SqlitePreferenceStore::Row> SqlitePreferenceStore::Find(const std::string& key)
{
    sqlite3_stmt* statement = selectStatement.get();
    if (!statement) {
        return std::nullopt;
    }
    BindText(statement, 1, key);
    std::optional<Row> row;
    // SQLITE_DONE means no such key, an ordinary result that is not logged.
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        // Copied out now, because column pointers become invalid once the statement is reset.
        row = Row{ColumnText(statement, 0), ColumnText(statement, 1)};
    }
    else if (result != SQLITE_DONE) {
        Log::Error("Preferences: cannot read " + key + ": " + sqlite3_errmsg(database.get()));
    }
    // Resetting ends the read and readies the statement for the next lookup; clearing then drops
    // the pointer into key.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return row;
}

std::optional<std::string> SqlitePreferenceStore::FindValue(const std::string& key,
                                                            std::string_view kind)
{
    std::optional<Row> row = Find(key);
    // A key last written by SetInt is absent to GetFloat, which returns 0 rather than converting
    // it.
    if (!row || row->kind != kind) {
        return std::nullopt;
    }
    return std::move(row->value);
}

void SqlitePreferenceStore::Upsert(const std::string& key, std::string_view kind,
                                   std::string_view value)
{
    sqlite3_stmt* statement = upsertStatement.get();
    if (!statement) {
        return;
    }
    BindText(statement, 1, key);
    BindText(statement, 2, kind);
    BindText(statement, 3, value);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Error("Preferences: cannot write " + key + ": " + sqlite3_errmsg(database.get()));
    }
    // Runs after a failed step as well, so one bad write does not block the next.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool SqlitePreferenceStore::HasKey(const std::string& key)
{
    // True for any kind, so a key can exist while a getter of another type still returns its
    // default.
    return Find(key).has_value();
}

int SqlitePreferenceStore::GetInt(const std::string& key)
{
    return Parse<int>(FindValue(key, kIntKind));
}

float SqlitePreferenceStore::GetFloat(const std::string& key)
{
    return Parse<float>(FindValue(key, kFloatKind));
}

std::string SqlitePreferenceStore::GetString(const std::string& key)
{
    // A missing key and a stored empty string look the same here; HasKey tells them apart.
    return FindValue(key, kTextKind).value_or(std::string());
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value)
{
    // Setting a key under a new type replaces its old kind, after which the former type's getter
    // no longer finds it.
    Upsert(key, kIntKind, Format(value));
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value)
{
    Upsert(key, kFloatKind, Format(value));
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value)
{
    Upsert(key, kTextKind, value);
}

// A passive checkpoint copies what it can without waiting for other connections, so some of the
// log may remain.
void SqlitePreferenceStore::Save()
{
    // Every set is already durable in the write-ahead log; folding it into the main file keeps
    // the log short and leaves a single self-contained file behind.
    if (database && !Execute("PRAGMA wal_checkpoint(PASSIVE)")) {
        Log::Error("Preferences: cannot save " + path + ": " + sqlite3_errmsg(database.get()));
    }
}

} // namespace engine
