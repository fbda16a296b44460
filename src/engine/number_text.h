// Numbers written as text the same on every machine (std::to_chars ignores the locale), through a
// buffer checked to hold them: a form that does not fit, such as a huge number in fixed notation,
// falls back to the shortest exact one instead of leaving the buffer's bytes in the text.
#pragma once

#include <charconv>
#include <string>
#include <system_error>

namespace engine {

template <typename Number, typename... Form> std::string NumberText(Number value, Form... form)
{
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, form...);
    if (written.ec == std::errc()) {
        return std::string(buffer, written.ptr);
    }
    // The shortest form of any float, double or integer is at most 25 characters.
    const std::to_chars_result shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    return shortest.ec == std::errc() ? std::string(buffer, shortest.ptr) : std::string();
}

} // namespace engine
