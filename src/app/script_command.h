// One command of a harness script: "at T VERB ARGS", T in game seconds from the start.
#pragma once

#include "engine/input.h"
#include "engine/pointer_id.h"
#include "engine/vec.h"

#include <string>
#include <variant>
#include <vector>

struct ScriptCommand {
    enum class Verb {
        Tap,
        Down,
        Up,
        Drag,
        TouchDown,
        TouchMove,
        TouchUp,
        TapObj,
        Key,
        KeyDown,
        KeyUp,
        Screenshot,
        Dump,
        Quit
    };
    // Fingers of the touch commands are numbered from 1; the other pointer commands are the mouse.
    static constexpr int kMaxFinger = 10;

    double time = 0;
    Verb verb = Verb::Quit;
    engine::Vector2 from;
    engine::Vector2 to;
    engine::PointerId finger = engine::kMousePointer;
    double duration = 0;
    engine::KeyCode key = engine::KeyCode::Return;
    std::string argument;
    int line = 0;

    // A command, or an error naming the problem and the line.
    static std::variant<ScriptCommand, std::string> Parse(const std::string& text, int line);
    // Every command as it is written, "at T tap X Y" and so on, for the help.
    static std::vector<std::string> Forms();
    // Blank lines and # comments.
    static bool IsBlank(const std::string& text);
};
