// Keyboard state of the keys the game reads, and the queue of pointer events. The runner feeds
// both from platform events (or a script) before each frame; components read the keys during
// the frame: down and up are true only in the frame the key changed.
#pragma once

#include "engine/pointer_id.h"
#include "engine/vec.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class KeyCode {
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Return,
    Backspace,
    Escape,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Count
};

// Cancel releases a pointer without a click (the touch was taken away from the game); Wheel is
// the mouse wheel turned over `position`.
enum class PointerAction { Down, Move, Up, Cancel, Wheel };

struct PointerEvent {
    PointerAction action;
    Vector2 position;
    PointerId id = kMousePointer;
    // Wheel steps: y > 0 turned away from the user, towards the top of a list.
    Vector2 wheel;
};

class Input {
public:
    static bool GetKey(KeyCode key) { return state().held[Index(key)]; }
    static bool GetKeyDown(KeyCode key) { return state().down[Index(key)]; }
    static bool GetKeyUp(KeyCode key) { return state().up[Index(key)]; }

    // Called by the runner at the start of each frame, before feeding that frame's events.
    static void BeginFrame();
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void QueuePointer(PointerAction action, Vector2 position, PointerId id = kMousePointer);
    static void QueueCancel(PointerId id);
    static void QueueWheel(Vector2 position, Vector2 steps);
    // Hands the queued pointer events to the event system and empties the queue.
    static std::vector<PointerEvent>& PointerQueue() { return state().pointer; }
    static void Reset();

    // Script and harness names, in any case: "0"-"9", "kp0"-"kp9", "return", "backspace",
    // "escape", "up", "down", "left", "right".
    static std::optional<KeyCode> KeyFromName(std::string_view name);
    // Those names as a person reads them in help and error messages.
    static std::string KeyNames();

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    struct State {
        std::array<bool, kKeys> held{};
        std::array<bool, kKeys> down{};
        std::array<bool, kKeys> up{};
        std::vector<PointerEvent> pointer;
    };
    static State& state();
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
};

} // namespace engine
