// The engine log: information, warning and error lines with an optional context object name.
// Every line goes to the file once one is opened, and to tests' LogCapture, which asserts on the
// exact lines the game writes; stderr shows only warnings and errors unless asked for more, so a
// player's console is not flooded with every wrong answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// In rising order of severity.
enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;
};

class Log {
public:
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    // Starts the file afresh. Returns false when it cannot be opened; the log then keeps writing
    // to stderr only.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static void SetStderrEnabled(bool enabled);
    // The least severe level stderr shows; Warning until changed.
    static void SetStderrLevel(LogLevel least);
};

// Collects every line written while it lives (captures nest; the innermost one sees all lines).
// Tests silence stderr through it so expected errors do not clutter the run.
class LogCapture {
public:
    explicit LogCapture(bool echoToStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    bool Contains(std::string_view message) const;
    bool ContainsPrefix(std::string_view prefix) const;
    int Count(std::string_view message) const;
    void Clear() { entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries;
    LogCapture* previous = nullptr;
    bool previousStderr = true;
};

} // namespace engine
