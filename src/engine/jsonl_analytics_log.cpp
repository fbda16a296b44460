/*
 * Formats each event as one line of JSON, then writes and flushes it before SendEvent returns. The
 * open file doubles as the on/off state: after a failed open or write it is null, and later events
 * return before the clock is read or any text is built.
 */
#include "engine/jsonl_analytics_log.h"

#include "engine/log.h"
#include "engine/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

void AppendJsonString(std::string& out, const std::string& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        }
        else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
        else {
            out += c;
        }
    }
    out += '"';
}

template <typename T> void AppendNumber(std::string& out, T value)
{
    out += NumberText(value);
}

// One event as a single-line JSON object, without its line feed.
std::string FormatLine(double time, const std::string& name, const AnalyticsParameters& params)
{
    std::string line = "{\"time\": ";
    // JSON has no spelling for infinities or NaN; a broken clock must not break the file.
    AppendNumber(line, std::isfinite(time) ? time : 0.0);
    line += ", \"name\": ";
    AppendJsonString(line, name);
    line += ", \"params\": {";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) {
            line += ", ";
        }
        AppendJsonString(line, params[i].first);
        line += ": ";
        AppendNumber(line, params[i].second);
    }
    line += "}}";
    return line;
}

} // namespace

// The file opens from the member `path`, already filled because members are initialised in
// declaration order; the parameter has been moved from by then.
JsonlAnalyticsLog::JsonlAnalyticsLog(std::string filePath, std::function<double()> clockSource)
    : path(std::move(filePath)), clock(std::move(clockSource)), file(std::fopen(path.c_str(), "a"))
{
    if (!file) {
        Fail("open");
    }
}

void JsonlAnalyticsLog::SendEvent(const std::string& name, const AnalyticsParameters& params)
{
    if (!file) {
        return;
    }
    std::string line = FormatLine(clock(), name, params);
    line += '\n';
    bool written = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size();
    // fwrite may only fill the buffer, so a full disk can first show up in the flush.
    if (!written || std::fflush(file.get()) != 0) {
        // Reported before the file is closed, as closing could change the errno that the message
        // quotes.
        Fail("write");
        file.reset();
    }
}

void JsonlAnalyticsLog::Fail(const std::string& what)
{
    Log::Error("Analytics: cannot " + what + " " + path + ": " + std::strerror(errno) +
               "; events are dropped");
}

} // namespace engine
