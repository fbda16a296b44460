// One command of a harness script: "at T VERB ARGS", T in seconds from the start on the script's
// clock, which is the game's until a "window hide" stops the game's and not the script's.
#pragma once

#include "engine/input.h"
#include "engine/pointer_id.h"
#include "engine/vec.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct ScriptCommand {
    // The latest game time a script reaches, a day: with the shortest frame time a command line
    // takes (1/1000 s) the longest run is 86.4 million frames, minutes of one core headless.
    static constexpr double kMaxTime = 86400;
    // A point farther than this off the 1080 x 1920 canvas is no tap anyone meant.
    static constexpr double kMaxCoordinate = 10000;
    // Quoted pieces of a line longer than this are shortened in messages.
    static constexpr std::size_t kMaxQuoted = 60;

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
        Window,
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
    // The text in single quotes for a message, shortened to about kMaxQuoted characters; a
    // shortened one says how long the whole is, `length` when only its start is at hand.
    static std::string Quoted(std::string_view text, std::size_t length = 0);
};
