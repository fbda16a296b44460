/*
 * Keeps one shared input state: three flags per key and a list of pointer events. Key calls
 * compare against the held flag to record a change, and BeginFrame wipes the changes but leaves
 * held keys and queued pointer events alone. It therefore has to run before the frame's key events
 * are fed, or their changes would be lost.
 */
#include "engine/input.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Names must be lower case, since KeyFromName lowers its input before comparing.
constexpr std::pair<std::string_view, KeyCode> kNamedKeys[] = {
    {"return", KeyCode::Return},   {"backspace", KeyCode::Backspace}, {"escape", KeyCode::Escape},
    {"up", KeyCode::UpArrow},      {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow}};

} // namespace

Input::State& Input::state()
{
    static State instance = [] {
        State s;
        s.pointer.reserve(64);
        return s;
    }();
    return instance;
}

void Input::BeginFrame()
{
    state().down.fill(false);
    state().up.fill(false);
}

void Input::PressKey(KeyCode key)
{
    State& s = state();
    // A repeated press of a key already held is not a new change. A press and release within one
    // frame leave down and up both set and held clear.
    if (!s.held[Index(key)]) {
        s.down[Index(key)] = true;
    }
    s.held[Index(key)] = true;
}

void Input::ReleaseKey(KeyCode key)
{
    State& s = state();
    // Releasing a key that was not held reports nothing.
    if (s.held[Index(key)]) {
        s.up[Index(key)] = true;
    }
    s.held[Index(key)] = false;
}

void Input::QueuePointer(PointerAction action, Vector2 position, PointerId id)
{
    state().pointer.push_back({action, position, id, {}});
}

void Input::QueueCancel(PointerId id)
{
    state().pointer.push_back({PointerAction::Cancel, {}, id, {}});
}

void Input::QueueWheel(Vector2 position, Vector2 steps)
{
    state().pointer.push_back({PointerAction::Wheel, position, kMousePointer, steps});
}

void Input::Reset()
{
    State& s = state();
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.pointer.clear();
}

std::optional<KeyCode> Input::KeyFromName(std::string_view name)
{
    std::string lower(name);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Relies on each run of ten digit keys being consecutive in KeyCode: "kp3" gives Keypad0 + 3,
    // which is Keypad3.
    auto offset = [](KeyCode first, char digit) {
        return static_cast<KeyCode>(static_cast<int>(first) + (digit - '0'));
    };
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') {
        return offset(KeyCode::Alpha0, lower[0]);
    }
    if (lower.size() == 3 && lower.starts_with("kp") && lower[2] >= '0' && lower[2] <= '9') {
        return offset(KeyCode::Keypad0, lower[2]);
    }
    for (const auto& [keyName, code] : kNamedKeys) {
        if (keyName == lower) {
            return code;
        }
    }
    return std::nullopt;
}

std::string Input::KeyNames()
{
    std::string names = "0-9, kp0-kp9";
    for (const auto& named : kNamedKeys) {
        names += ", ";
        names += named.first;
    }
    return names;
}

} // namespace engine
