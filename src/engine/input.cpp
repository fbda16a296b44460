#include "engine/input.h"

#include <string>

namespace engine {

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
    if (!s.held[Index(key)]) {
        s.down[Index(key)] = true;
    }
    s.held[Index(key)] = true;
}

void Input::ReleaseKey(KeyCode key)
{
    State& s = state();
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
    auto offset = [](KeyCode first, char digit) {
        return static_cast<KeyCode>(static_cast<int>(first) + (digit - '0'));
    };
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return offset(KeyCode::Alpha0, name[0]);
    }
    if (name.size() == 3 && name.starts_with("kp") && name[2] >= '0' && name[2] <= '9') {
        return offset(KeyCode::Keypad0, name[2]);
    }
    static constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
        {"return", KeyCode::Return},   {"backspace", KeyCode::Backspace},
        {"escape", KeyCode::Escape},   {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},  {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow}};
    for (const auto& [keyName, code] : kNamed) {
        if (keyName == name) {
            return code;
        }
    }
    return std::nullopt;
}

} // namespace engine
