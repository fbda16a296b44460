/*
 * Keeps started coroutines in a list of slots and drives each through its root, which records the
 * wait and the coroutine to resume. Ending or stopping one destroys its frame and empties its
 * slot. Slots are not erased while a body runs, since callers up the stack still hold indexes;
 * resumeDepth tracks this, and Compact closes the gaps afterwards.
 */
#include "engine/routine_scheduler.h"

#include "engine/frame_demand.h"
#include "engine/time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::RoutineScheduler()
{
    roots.reserve(256);
}

RoutineScheduler::~RoutineScheduler()
{
    for (Routine::Handle& root : roots) {
        if (root) {
            root.destroy();
        }
    }
}

// The body runs before this returns, so the handle may already name a finished routine. An empty
// routine yields id 0, which matches none, as ids count from 1.
RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner)
{
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    Routine::promise_type& promise = handle.promise();
    promise.owner = owner;
    promise.id = nextId++;
    promise.current = handle;
    roots.push_back(handle);
    RoutineHandle result{promise.id};
    Run(roots.size() - 1);
    return result;
}

void RoutineScheduler::Run(std::size_t index)
{
    Routine::Handle root = roots[index];
    Routine::promise_type& promise = root.promise();
    promise.running = true;
    // Cleared before resuming because the body records its next wait here as it suspends.
    promise.wait = {};
    ++resumeDepth;
    promise.current.resume();
    --resumeDepth;
    promise.running = false;
    // The vector may have grown while the body ran; the slot index stays valid.
    if (promise.done || promise.stopped) {
        root.destroy();
        roots[index] = {};
    }
    // If slot 3 starts a routine in slot 8, the inner run leaves depth above zero; compacting then
    // could shift slot 3 under the outer run.
    if (resumeDepth == 0) {
        Compact();
    }
}

void RoutineScheduler::ResumeDue()
{
    std::int64_t frame = Time::FrameCount();
    double time = Time::GameTime();
    ++resumeDepth;
    // Fixed before the loop, so routines started during the pass, already run by Start, are not
    // resumed again in it.
    std::size_t count = roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle root = roots[i];
        if (root && root.promise().wait.IsDue(frame, time)) {
            Run(i);
        }
    }
    --resumeDepth;
    Compact();
}

void RoutineScheduler::ReportDemand() const
{
    for (Routine::Handle root : roots) {
        if (!root || root.promise().stopped) {
            continue;
        }
        const RoutineWait& wait = root.promise().wait;
        if (wait.kind == RoutineWait::Kind::Seconds) {
            FrameDemand::At(wait.startTime + wait.seconds);
        }
        else if (wait.kind != RoutineWait::Kind::None) {
            FrameDemand::NextFrame();
        }
    }
}

void RoutineScheduler::StopAt(std::size_t index)
{
    Routine::Handle root = roots[index];
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // marked and left to Run.
    if (root.promise().running) {
        root.promise().stopped = true;
        return;
    }
    root.destroy();
    roots[index] = {};
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] && roots[i].promise().id == handle.id) {
            StopAt(i);
            break;
        }
    }
    if (resumeDepth == 0) {
        Compact();
    }
}

void RoutineScheduler::StopAll(const Component* owner)
{
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] && roots[i].promise().owner == owner) {
            StopAt(i);
        }
    }
    if (resumeDepth == 0) {
        Compact();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return std::any_of(roots.begin(), roots.end(), [&](Routine::Handle root) {
        return root && root.promise().id == handle.id && !root.promise().stopped;
    });
}

std::size_t RoutineScheduler::Count() const
{
    return static_cast<std::size_t>(std::count_if(
        roots.begin(), roots.end(), [](Routine::Handle r) { return r && !r.promise().stopped; }));
}

void RoutineScheduler::Compact()
{
    // std::remove keeps the remaining handles in start order.
    roots.erase(std::remove(roots.begin(), roots.end(), Routine::Handle{}), roots.end());
}

} // namespace engine
