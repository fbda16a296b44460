/*
 * Plays script commands by queueing pointer and key input for the engine and by calling the
 * caller's hooks for screenshots, dumps and the window. The commands come either from a file read
 * whole beforehand or from a stream read one command at a time, and both pass through the same
 * queue. Each call of RunDue first finishes what earlier calls began, the releases and the drags
 * under way, and then executes the commands that are due. A press and its release therefore fall
 * in different calls.
 */
#include "app/script_player.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/rect_mask.h"

#include <fstream>
#include <sstream>

using engine::Input;
using engine::PointerAction;

std::variant<std::unique_ptr<ScriptPlayer>, std::string>
ScriptPlayer::FromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "cannot open the script " + path;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The whole script is read before a player exists, so an error in its last line is reported
    // before the first command runs.
    auto read = ScriptReader::ReadAll(text.str());
    if (auto* error = std::get_if<std::string>(&read)) {
        return *error;
    }
    auto player = std::make_unique<ScriptPlayer>();
    for (ScriptCommand& command : std::get<std::vector<ScriptCommand>>(read)) {
        player->commands.push_back(std::move(command));
    }
    return player;
}

std::unique_ptr<ScriptPlayer> ScriptPlayer::FromStream(std::istream& stream)
{
    auto player = std::make_unique<ScriptPlayer>();
    // No command is queued here; NextCommand fetches them while RunDue plays.
    player->lockstep = std::make_unique<ScriptReader>(stream);
    return player;
}

bool ScriptPlayer::Finished() const
{
    // The pending releases and drags count too, or a run ending on a tap would stop before its
    // release was queued.
    const bool nothingToRead = !lockstep || lockstepDone;
    return nothingToRead && commands.empty() && releaseKeys.empty() && releasePointers.empty() &&
           drags.empty();
}

// Zero asks for a call as soon as possible: something is half done, or the next streamed command,
// and so its time, is still unread. No value means that nothing is left to wait for.
std::optional<double> ScriptPlayer::NextTime() const
{
    const bool underWay = !releaseKeys.empty() || !releasePointers.empty() || !drags.empty();
    if (underWay || (lockstep && !lockstepDone && commands.empty())) {
        return 0.0;
    }
    if (!commands.empty()) {
        return commands.front().time;
    }
    return std::nullopt;
}

// Copies the front command but leaves it queued, so one that isn't due yet is still there at the
// next call; RunDue removes it. The stream is read only when the queue is empty, so at most one
// streamed command waits.
bool ScriptPlayer::NextCommand(ScriptCommand& command)
{
    if (!commands.empty()) {
        command = commands.front();
        return true;
    }
    if (!lockstep || lockstepDone) {
        return false;
    }
    std::optional<ScriptCommand> next = lockstep->Next();
    if (!next) {
        error = lockstep->Error();
        lockstepDone = true;
        return false;
    }
    commands.push_back(std::move(*next));
    command = commands.front();
    return true;
}

ScriptPlayer::Status ScriptPlayer::RunDue(double time, engine::Engine& engine, const Hooks& hooks)
{
    // Releases come before new commands and the lists are emptied at once, so a key or tap pressed
    // below stays down until the next call.
    for (engine::KeyCode key : releaseKeys) {
        Input::ReleaseKey(key);
    }
    releaseKeys.clear();
    for (engine::Vector2 position : releasePointers) {
        Input::QueuePointer(PointerAction::Up, position);
    }
    releasePointers.clear();
    AdvanceDrags(time);

    ScriptCommand command;
    // The small allowance absorbs rounding in summed frame times: ten steps of 0.1 add up to just
    // under 1, and a command at 1 still runs then. Only the front is looked at, so a command waits
    // for those before it.
    while (NextCommand(command) && command.time <= time + 1e-9) {
        commands.pop_front();
        Status status = Execute(command, engine, hooks);
        if (status != Status::Running) {
            return status;
        }
    }
    // A reader error surfaces here, after the commands ahead of the bad line have run.
    return error.empty() ? Status::Running : Status::Failed;
}

void ScriptPlayer::AdvanceDrags(double time)
{
    std::size_t kept = 0;
    for (const Drag& drag : drags) {
        // A drag from (100, 200) to (300, 400) that starts at 2 and lasts 0.5 is halfway at 2.25
        // and moves to (200, 300). A zero duration counts as finished, which avoids dividing by
        // zero.
        const double t = drag.duration > 0 ? (time - drag.start) / drag.duration : 1.0;
        if (t >= 1.0) {
            Input::QueuePointer(PointerAction::Move, drag.to);
            Input::QueuePointer(PointerAction::Up, drag.to);
            continue;
        }
        const float f = static_cast<float>(t);
        Input::QueuePointer(PointerAction::Move, drag.from + (drag.to - drag.from) * f);
        // Unfinished drags are packed to the front in order; `kept` never passes the element being
        // read, so none is overwritten unread.
        drags[kept++] = drag;
    }
    drags.resize(kept);
}

ScriptPlayer::Status ScriptPlayer::Fail(const ScriptCommand& command, const std::string& message)
{
    error = "script line " + std::to_string(command.line) + ": " + message;
    return Status::Failed;
}

ScriptPlayer::Status ScriptPlayer::Execute(const ScriptCommand& command, engine::Engine& engine,
                                           const Hooks& hooks)
{
    using Verb = ScriptCommand::Verb;
    switch (command.verb) {
    case Verb::Tap:
        Input::QueuePointer(PointerAction::Down, command.from);
        releasePointers.push_back(command.from);
        break;
    case Verb::Down:
        Input::QueuePointer(PointerAction::Down, command.from);
        break;
    case Verb::Up:
        Input::QueuePointer(PointerAction::Up, command.from);
        break;
    case Verb::Drag:
        Input::QueuePointer(PointerAction::Down, command.from);
        // Timed from the script's time, not the call's, so a drag picked up slightly late still
        // ends when the script says.
        drags.push_back({command.from, command.to, command.time, command.duration});
        break;
    case Verb::TouchDown:
        Input::QueuePointer(PointerAction::Down, command.from, command.finger);
        break;
    case Verb::TouchMove:
        Input::QueuePointer(PointerAction::Move, command.from, command.finger);
        break;
    case Verb::TouchUp:
        Input::QueuePointer(PointerAction::Up, command.from, command.finger);
        break;
    case Verb::TapObj: {
        engine::GameObject* object = engine.Find(command.argument);
        if (!object) {
            return Fail(command, "no object at the path " + command.argument);
        }
        if (!object->ActiveInHierarchy()) {
            return Fail(command, "the object " + command.argument + " is not active");
        }
        const engine::Vector2 centre = object->Transform().WorldRect().Center();
        // The tap would land on whatever lies there instead: a driver scrolls the list first.
        if (const std::optional<engine::Rect> clip = engine::RectMask::ClipOf(*object);
            clip && !clip->Contains(centre)) {
            return Fail(command, "the object " + command.argument +
                                     " lies outside the visible part of its list; scroll it "
                                     "into view first");
        }
        Input::QueuePointer(PointerAction::Down, centre);
        // The release reuses this point, even if the object has moved by the next call.
        releasePointers.push_back(centre);
        break;
    }
    case Verb::Key:
        Input::PressKey(command.key);
        releaseKeys.push_back(command.key);
        break;
    case Verb::KeyDown:
        // Not listed for release, so the key stays down until a keyup names it.
        Input::PressKey(command.key);
        break;
    case Verb::KeyUp:
        Input::ReleaseKey(command.key);
        break;
    case Verb::Screenshot:
        if (!hooks.screenshot(command.argument)) {
            return Fail(command, "cannot write the screenshot " + command.argument);
        }
        break;
    case Verb::Dump:
        if (!hooks.dump(command.argument)) {
            return Fail(command, "cannot write the dump " + command.argument);
        }
        break;
    case Verb::Window:
        // This hook may be left unset, and the command then does nothing; the screenshot and dump
        // hooks are called without such a test.
        if (hooks.window) {
            hooks.window(command.argument == "hide");
        }
        break;
    case Verb::Quit:
        return Status::Quit;
    }
    return Status::Running;
}
