#include "engine/sqlite_preference_store.h"

#include "engine/log.h"
#include "engine/number_text.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// These tags are written into the rows, so changing one makes values already stored under it read
// as absent.
constexpr std::string_view kIntKind = "int";
constexpr std::string_view kFloatKind = "float";
constexpr std::string_view kTextKind = "text";

// A second instance of the game may be opening the same file: wait that long for it at start-up.
// During play a lock is never waited for; the writes stay pending instead.
constexpr int kStartupLockWaitMilliseconds = 200;
// What the last attempt to write, when the game closes, may wait for a lock.
constexpr int kClosingLockWaitMilliseconds = 1000;
// A file that could not be opened for writing is tried again at most this often.
constexpr auto kReopenInterval = std::chrono::seconds(1);
// Names tried for a damaged file's copy before giving up, should every one be taken.
constexpr int kAsideNamesTried = 100;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                                "value = excluded.value";

#ifdef FS_PREFERENCE_FAULTS
SqlitePreferenceStore::FaultHook& InstalledFaultHook()
{
    static SqlitePreferenceStore::FaultHook hook;
    return hook;
}

int FaultAt(std::string_view step, std::string_view key)
{
    return InstalledFaultHook() ? InstalledFaultHook()(step, key) : SQLITE_OK;
}
#else
constexpr int FaultAt(std::string_view, std::string_view)
{
    return SQLITE_OK;
}
#endif

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    // SQLite returns a null pointer for an SQL NULL, which the value column permits.
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// A stored text that is not a whole number of the wanted type reads as absent.
template <typename T> T Parse(const std::string* text)
{
    T value{};
    if (!text) {
        return value;
    }
    const char* end = text->data() + text->size();
    auto [last, error] = std::from_chars(text->data(), end, value);
    return error == std::errc() && last == end ? value : T{};
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must outlive the
    // binding. Find and Upsert clear their bindings before returning for this reason.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Only SQLite's own verdict that the bytes are not a sound database justifies moving a file aside;
// anything else may pass and the file still holds the child's scores.
bool IsDamage(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::string Cause(int code)
{
    switch (code) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_READONLY:
        return "the file or its folder is read-only";
    case SQLITE_CANTOPEN:
        return "it cannot be opened: its folder is missing or read-only";
    case SQLITE_PERM:
        return "no permission to write it";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another process holds a lock on it";
    case SQLITE_IOERR:
        return "the disk reported an error";
    default:
        return sqlite3_errstr(code);
    }
}

// A path as a URI filename, so that no character of it reads as a URI's query or fragment.
std::string FileUri(const std::string& path)
{
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.';
        if (plain) {
            uri += static_cast<char>(c);
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        uri += escaped;
    }
    return uri;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

} // namespace

#ifdef FS_PREFERENCE_FAULTS
void SqlitePreferenceStore::SetFaultHook(FaultHook hook)
{
    InstalledFaultHook() = std::move(hook);
}
#endif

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
    std::error_code error;
    const bool existed = std::filesystem::exists(path, error);
    if (OpenForWriting(kStartupLockWaitMilliseconds)) {
        if (LoadEntries(database.get())) {
            return;
        }
        CloseDatabase();
    }
    if (!IsDamage(lastCode)) {
        KeepInMemory(!existed || LoadReadOnly());
        return;
    }
    if (!MoveAside()) {
        KeepInMemory(false);
        return;
    }
    // The damaged file is gone from its place, so a fresh one can be written there later on.
    if (!OpenForWriting(kStartupLockWaitMilliseconds)) {
        KeepInMemory(true);
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore()
{
    if (pending.empty()) {
        return;
    }
    if (database) {
        sqlite3_busy_timeout(database.get(), kClosingLockWaitMilliseconds);
    }
    batchDepth = 0;
    WritePending(true);
    if (!pending.empty()) {
        Log::Error("Preferences: " + std::to_string(pending.size()) +
                   " changed settings could not be written to " + path + " (" + Cause(lastCode) +
                   ") and are lost when the game closes");
    }
}

bool SqlitePreferenceStore::Fails(int result, sqlite3* handle)
{
    if (result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW) {
        return false;
    }
    lastCode = result & 0xff;
    // A full disk often reaches SQLite as a failed write of its journal; the system says why.
    const bool diskFault = lastCode == SQLITE_IOERR || lastCode == SQLITE_CANTOPEN;
    if (diskFault && handle && sqlite3_system_errno(handle) == ENOSPC) {
        lastCode = SQLITE_FULL;
    }
    lastError = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
    return true;
}

bool SqlitePreferenceStore::Injected(std::string_view step, std::string_view key)
{
    const int fault = FaultAt(step, key);
    if (fault == SQLITE_OK) {
        return false;
    }
    lastCode = fault & 0xff;
    lastError = sqlite3_errstr(fault);
    return true;
}

void SqlitePreferenceStore::CloseDatabase()
{
    upsertStatement.reset();
    database.reset();
}

bool SqlitePreferenceStore::OpenForWriting(int lockWaitMilliseconds)
{
    CloseDatabase();
    if (Injected("open", "")) {
        return false;
    }
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a handle even when opening fails; it must be closed all the same.
    Database opened(handle);
    if (Fails(result, handle)) {
        return false;
    }
    // The operating system may have let a write-protected file open for reading only.
    if (sqlite3_db_readonly(handle, "main") == 1) {
        lastCode = SQLITE_READONLY;
        lastError = "opened for reading only";
        return false;
    }
    sqlite3_busy_timeout(handle, lockWaitMilliseconds);
    database = std::move(opened);
    if (!Configure()) {
        CloseDatabase();
        return false;
    }
    // Past start-up a lock must never hold up a frame.
    sqlite3_busy_timeout(database.get(), 0);
    return true;
}

bool SqlitePreferenceStore::Configure()
{
    // WAL with FULL sync makes every committed transaction durable on its own, at the cost of an
    // fsync per commit; settings change on button presses only, so that is affordable.
    if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=FULL") ||
        !QuickCheckPasses() || !Execute(kCreateTable)) {
        return false;
    }
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database.get(), kUpsert, -1, &prepared, nullptr);
    upsertStatement.reset(prepared);
    return !Fails(result, database.get());
}

bool SqlitePreferenceStore::LoadEntries(sqlite3* handle)
{
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(handle, kSelectAll, -1, &prepared, nullptr);
    Statement select(prepared);
    if (Fails(result, handle)) {
        return false;
    }
    std::map<std::string, Entry> loaded;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        loaded[ColumnText(select.get(), 0)] = {ColumnText(select.get(), 1),
                                               ColumnText(select.get(), 2)};
    }
    if (Fails(step, handle)) {
        return false;
    }
    entries = std::move(loaded);
    return true;
}

// A read-only folder cannot hold the files a WAL database reads through; opened as immutable,
// SQLite reads the main file alone.
bool SqlitePreferenceStore::LoadReadOnly()
{
    const std::string locations[] = {path, FileUri(path) + "?immutable=1"};
    for (const std::string& location : locations) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(location.c_str(), &handle,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Database reader(handle);
        const int keptCode = lastCode;
        const std::string keptError = lastError;
        const bool loaded = !Fails(result, handle) && LoadEntries(handle);
        // The reason the file cannot be written is the one worth reporting.
        lastCode = keptCode;
        lastError = keptError;
        if (loaded) {
            return true;
        }
    }
    return false;
}

bool SqlitePreferenceStore::Execute(const char* sql)
{
    return !Fails(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr), database.get());
}

bool SqlitePreferenceStore::QuickCheckPasses()
{
    sqlite3_stmt* prepared = nullptr;
    const int result =
        sqlite3_prepare_v2(database.get(), "PRAGMA quick_check", -1, &prepared, nullptr);
    Statement check(prepared);
    if (Fails(result, database.get())) {
        return false;
    }
    const int step = sqlite3_step(check.get());
    if (Fails(step, database.get())) {
        return false;
    }
    const std::string verdict = step == SQLITE_ROW ? ColumnText(check.get(), 0) : "";
    if (verdict != "ok") {
        lastCode = SQLITE_CORRUPT;
        lastError = "quick check: " + verdict;
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::MoveAside()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stem =
        path + ".damaged-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    // A name already taken belongs to an earlier damaged copy, which must survive too.
    std::optional<std::string> aside;
    for (int attempt = 1; attempt <= kAsideNamesTried && !aside; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        if (RenameWithoutReplacing(path, name)) {
            aside = name;
        }
        else if (errno != EEXIST) {
            break;
        }
    }
    if (!aside) {
        Log::Error("Preferences: cannot move damaged database " + path + " (" + lastError +
                   ") aside: " + std::error_code(errno, std::generic_category()).message());
        return false;
    }
    // Leftover journal files belong to the damaged file; a fresh database must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        RenameWithoutReplacing(path + suffix, *aside + suffix);
    }
    Log::Warning("Preferences: damaged database " + path + " (" + lastError + ") moved aside to " +
                 *aside);
    return true;
}

void SqlitePreferenceStore::KeepInMemory(bool fileRead)
{
    fileMayBeWritten = fileRead;
    lastReopen = Clock::now();
    reportedCode = lastCode;
    const std::string cause = Cause(lastCode) + ": " + lastError;
    if (fileRead) {
        Log::Warning("Preferences: cannot write " + path + " (" + cause +
                     "); settings are kept in memory and written when the file can take them");
    }
    else {
        Log::Warning("Preferences: cannot read " + path + " (" + cause +
                     "); the file is left as it is and settings are kept in memory for this run");
    }
}

const SqlitePreferenceStore::Entry* SqlitePreferenceStore::Find(const std::string& key) const
{
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

bool SqlitePreferenceStore::HasKey(const std::string& key)
{
    return Find(key) != nullptr;
}

int SqlitePreferenceStore::GetInt(const std::string& key)
{
    const Entry* entry = Find(key);
    return Parse<int>(entry && entry->kind == kIntKind ? &entry->value : nullptr);
}

float SqlitePreferenceStore::GetFloat(const std::string& key)
{
    const Entry* entry = Find(key);
    return Parse<float>(entry && entry->kind == kFloatKind ? &entry->value : nullptr);
}

std::string SqlitePreferenceStore::GetString(const std::string& key)
{
    const Entry* entry = Find(key);
    return entry && entry->kind == kTextKind ? entry->value : std::string();
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value)
{
    Set(key, kIntKind, NumberText(value));
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value)
{
    Set(key, kFloatKind, NumberText(value));
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value)
{
    Set(key, kTextKind, value);
}

void SqlitePreferenceStore::Set(const std::string& key, std::string_view kind, std::string value)
{
    Entry entry{std::string(kind), std::move(value)};
    entries[key] = entry;
    // Everything pending is written in one transaction, so only a key's latest value matters.
    std::erase_if(pending, [&key](const Write& write) { return write.key == key; });
    pending.push_back({key, std::move(entry)});
    WritePending(false);
}

void SqlitePreferenceStore::BeginBatch()
{
    ++batchDepth;
}

void SqlitePreferenceStore::EndBatch()
{
    if (batchDepth > 0 && --batchDepth == 0) {
        WritePending(false);
    }
}

void SqlitePreferenceStore::RetryPendingWrites()
{
    WritePending(false);
}

void SqlitePreferenceStore::WritePending(bool reopenNow)
{
    if (batchDepth > 0 || pending.empty()) {
        return;
    }
    if (!database) {
        const bool due = reopenNow || Clock::now() - lastReopen >= kReopenInterval;
        if (!fileMayBeWritten || !due) {
            return;
        }
        lastReopen = Clock::now();
        if (!OpenForWriting(0)) {
            WarnHeldBack();
            return;
        }
    }
    if (!Commit()) {
        WarnHeldBack();
        return;
    }
    if (reportedCode != SQLITE_OK) {
        Log::Info("Preferences: the settings held back are now written to " + path);
        reportedCode = SQLITE_OK;
    }
}

bool SqlitePreferenceStore::Commit()
{
    if (Injected("begin", "") || !Execute("BEGIN IMMEDIATE")) {
        return false;
    }
    const bool written = std::all_of(pending.begin(), pending.end(),
                                     [this](const Write& write) { return Upsert(write); });
    if (!written || Injected("commit", "") || !Execute("COMMIT")) {
        // A failed COMMIT may leave the transaction open; it must not swallow later writes.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    pending.clear();
    return true;
}

bool SqlitePreferenceStore::Upsert(const Write& write)
{
    if (Injected("upsert", write.key)) {
        return false;
    }
    sqlite3_stmt* statement = upsertStatement.get();
    BindText(statement, 1, write.key);
    BindText(statement, 2, write.entry.kind);
    BindText(statement, 3, write.entry.value);
    const bool failed = Fails(sqlite3_step(statement), database.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return !failed;
}

void SqlitePreferenceStore::WarnHeldBack()
{
    if (lastCode == reportedCode) {
        return;
    }
    reportedCode = lastCode;
    Log::Warning("Preferences: cannot write " + path + " (" + Cause(lastCode) + ": " + lastError +
                 "); settings are kept in memory and written when the file can take them");
}

void SqlitePreferenceStore::Save()
{
    WritePending(true);
    // Every commit is already durable in the write-ahead log; folding it into the main file
    // keeps the log short and leaves a single self-contained file behind.
    if (database && !Execute("PRAGMA wal_checkpoint(PASSIVE)")) {
        Log::Error("Preferences: cannot save " + path + ": " + lastError);
    }
}

} // namespace engine
