// Plays a harness script against the running game: before each frame it carries out the
// commands whose time has come. A file is read and checked whole before the game starts; "-"
// reads standard input in lockstep, one command at a time, so a driver can read a dump and
// answer what is on screen. Taps and key presses release on the following frame, as a finger
// or a key would.
#pragma once

#include "app/script_command.h"
#include "app/script_reader.h"

#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Engine;
}

class ScriptPlayer {
public:
    struct Hooks {
        std::function<bool(const std::string&)> screenshot;
        std::function<bool(const std::string&)> dump;
        // The window hidden (true) or shown again, as the desktop would report it.
        std::function<void(bool)> window;
    };
    enum class Status { Running, Quit, Failed };

    static std::variant<std::unique_ptr<ScriptPlayer>, std::string>
    FromFile(const std::string& path);
    static std::unique_ptr<ScriptPlayer> FromStream(std::istream& stream);

    // Carries out what is due before the frame at game time `time`.
    Status RunDue(double time, engine::Engine& engine, const Hooks& hooks);
    // No command left to read or to finish.
    bool Finished() const;
    // The script time at which it next has something to do: 0 while a tap or drag is under way
    // or a lockstep driver may send at any moment, none once it is finished.
    std::optional<double> NextTime() const;
    const std::string& Error() const { return error; }

private:
    struct Drag {
        engine::Vector2 from;
        engine::Vector2 to;
        double start;
        double duration;
    };

    bool NextCommand(ScriptCommand& command);
    Status Execute(const ScriptCommand& command, engine::Engine& engine, const Hooks& hooks);
    void AdvanceDrags(double time);
    Status Fail(const ScriptCommand& command, const std::string& message);

    std::deque<ScriptCommand> commands;
    std::unique_ptr<ScriptReader> lockstep;
    bool lockstepDone = false;
    std::vector<engine::KeyCode> releaseKeys;
    std::vector<engine::Vector2> releasePointers;
    std::vector<Drag> drags;
    std::string error;
};
