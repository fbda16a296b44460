/*
 * Moves control between the coroutines of a nested chain and records what the chain waits for. The
 * root holds the one wait and the innermost running routine, so a scheduler can test and resume
 * the chain through the root alone.
 */
#include "engine/routine.h"

#include "engine/time.h"

#include <cstdlib>

namespace engine {

namespace {
// Waits of whole numbers of frames add up dt in floating point; a hair of slack keeps a 1 s wait
// at 60 frames a second from needing a 61st frame.
constexpr double kTimeSlack = 1e-6;
} // namespace

bool RoutineWait::IsDue(std::int64_t currentFrame, double currentTime) const
{
    switch (kind) {
    case Kind::None:
        return false;
    case Kind::NextFrame:
        // The comparison is strict, so a wait never ends in the frame it began; even a wait of
        // zero seconds takes until the next frame.
        return currentFrame > frame;
    case Kind::Seconds:
        return currentFrame > frame && currentTime - startTime + kTimeSlack >= seconds;
    case Kind::Until:
        return check(context);
    }
    return false;
}

Routine Routine::promise_type::get_return_object()
{
    return Routine(Handle::from_promise(*this));
}

void Routine::promise_type::unhandled_exception()
{
    std::abort();
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept
{
    promise_type& promise = h.promise();
    if (promise.parent) {
        // The parent becomes current before control passes straight to it. In a chain A, B, C,
        // when C ends, current goes from C to B. Only a root is marked done, and it returns to
        // whoever resumed it.
        promise.root->current = promise.parent;
        return promise.parent;
    }
    promise.done = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle) {
            // Destroying the old coroutine runs the destructors of its locals; the exchange leaves
            // the other routine empty, so the frame has one owner.
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle awaiting) noexcept
{
    promise_type& child = handle.promise();
    child.parent = awaiting;
    // The awaiting routine already knows its root, so any depth shares it. Returning the handle
    // starts the child at once.
    child.root = awaiting.promise().root;
    child.root->current = handle;
    return handle;
}

void NextFrameAwaiter::await_suspend(Routine::Handle h) const noexcept
{
    RoutineWait& wait = h.promise().root->wait;
    // Resetting first clears the predicate pointers of an earlier wait.
    wait = {};
    wait.kind = RoutineWait::Kind::NextFrame;
    wait.frame = Time::FrameCount();
}

void WaitSecondsAwaiter::await_suspend(Routine::Handle h) const noexcept
{
    RoutineWait& wait = h.promise().root->wait;
    wait = {};
    wait.kind = RoutineWait::Kind::Seconds;
    wait.frame = Time::FrameCount();
    wait.startTime = Time::GameTime();
    wait.seconds = seconds;
}

} // namespace engine
