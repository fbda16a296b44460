/*
 * Sends each line to up to three places held in one shared state: the current capture, stderr and
 * the file. The severity threshold applies to stderr alone. LogCapture objects form a chain by
 * remembering the capture they replaced, and hand their lines back to it when they end, so they
 * must be destroyed in the reverse order of their creation.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool toStderr = true;
    LogLevel stderrLevel = LogLevel::Warning;
    LogCapture* capture = nullptr;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void WriteLine(std::FILE* out, LogLevel level, std::string_view message, std::string_view context)
{
    if (context.empty()) {
        // A string_view need not end in a zero byte, so the length is passed as the precision,
        // which printf expects as an int.
        std::fprintf(out, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    else {
        std::fprintf(out, "[%s] %.*s (%.*s)\n", LevelName(level), static_cast<int>(message.size()),
                     message.data(), static_cast<int>(context.size()), context.data());
    }
}

} // namespace

void Log::Info(std::string_view message, std::string_view context)
{
    Write(LogLevel::Info, message, context);
}

void Log::Warning(std::string_view message, std::string_view context)
{
    Write(LogLevel::Warning, message, context);
}

void Log::Error(std::string_view message, std::string_view context)
{
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context)
{
    LogState& state = State();
    if (state.capture) {
        state.capture->entries.push_back({level, std::string(message), std::string(context)});
    }
    if (state.toStderr && level >= state.stderrLevel) {
        WriteLine(stderr, level, message, context);
    }
    if (state.file) {
        WriteLine(state.file, level, message, context);
        // Flushed line by line so that lines already logged are not left in the buffer if the
        // program dies.
        std::fflush(state.file);
    }
}

bool Log::OpenFile(const std::string& path)
{
    // Closes the earlier file first so its handle is not leaked. If the open then fails, the
    // earlier file stays closed.
    CloseFile();
    State().file = std::fopen(path.c_str(), "w");
    return State().file != nullptr;
}

void Log::CloseFile()
{
    if (State().file) {
        std::fclose(State().file);
        // The null makes a second close harmless and tells Write to skip the file.
        State().file = nullptr;
    }
}

void Log::SetStderrEnabled(bool enabled)
{
    State().toStderr = enabled;
}

void Log::SetStderrLevel(LogLevel least)
{
    State().stderrLevel = least;
}

LogCapture::LogCapture(bool echoToStderr)
{
    LogState& state = State();
    previous = state.capture;
    previousStderr = state.toStderr;
    state.capture = this;
    // Echoed lines still have to pass the stderr level, so Info stays hidden by default even with
    // echo on.
    state.toStderr = echoToStderr;
}

LogCapture::~LogCapture()
{
    LogState& state = State();
    state.capture = previous;
    // Puts back the setting from before the capture, which also undoes any SetStderrEnabled call
    // made during it.
    state.toStderr = previousStderr;
    if (previous) {
        // An outer capture receives the inner lines only now, after its own earlier ones, so order
        // is kept. Lines dropped by Clear never reach it.
        previous->entries.insert(previous->entries.end(), entries.begin(), entries.end());
    }
}

bool LogCapture::Contains(std::string_view message) const
{
    return Count(message) > 0;
}

bool LogCapture::ContainsPrefix(std::string_view prefix) const
{
    for (const LogEntry& entry : entries) {
        if (std::string_view(entry.message).starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

int LogCapture::Count(std::string_view message) const
{
    int count = 0;
    for (const LogEntry& entry : entries) {
        // Matches the whole message, unlike ContainsPrefix; the context is not compared.
        if (entry.message == message) {
            ++count;
        }
    }
    return count;
}

} // namespace engine
