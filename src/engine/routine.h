// Routines: code that runs over several frames, written as C++20 coroutines.
//
//   Routine Door::C_Open() {
//       co_await WaitSeconds(0.5f);   // resumes on the first frame 0.5 s of game time later
//       co_await NextFrame();         // resumes on the next frame
//       co_await WaitUntil([this] { return unlocked; });  // checked once a frame
//       co_await C_Swing();           // runs a nested routine to its end
//   }
//
// Starting a routine (Component::StartRoutine) runs its body at once up to its first
// suspension. Each frame the scheduler resumes, in start order, the routines whose wait is over.
// A routine belongs to the component that started it and is destroyed (its locals' destructors
// run) when stopped, or when that component's object is deactivated or destroyed. Resuming
// allocates nothing; starting allocates the coroutine frame.
//
// Lifetime rules learned the hard way: routine parameters are taken by value; routines are
// member functions or capture-less lambdas; never put co_await in the second or third operand of
// ?:, or the right operand of && and || (g++ 12 crashes): name the condition first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

// What a suspended routine waits for; kept in the routine at the root of a nested chain.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, Until };
    Kind kind = Kind::None;
    std::int64_t frame = 0;
    double startTime = 0;
    double seconds = 0;
    bool (*check)(const void*) = nullptr;
    const void* context = nullptr;

    bool IsDue(std::int64_t currentFrame, double currentTime) const;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Set for every routine of a chain: the root keeps the chain's state.
        promise_type* root = this;
        std::coroutine_handle<promise_type> parent;
        // Root-only state.
        std::coroutine_handle<promise_type> current;
        RoutineWait wait;
        Component* owner = nullptr;
        std::uint64_t id = 0;
        bool running = false;
        bool stopped = false;
        bool done = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    Handle await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    Handle Release() { return std::exchange(handle, {}); }
    Handle handle;
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSecondsAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

template <class Predicate> struct WaitUntilAwaiter {
    Predicate predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const noexcept
    {
        RoutineWait& wait = h.promise().root->wait;
        wait = {};
        wait.kind = RoutineWait::Kind::Until;
        wait.check = [](const void* p) { return (*static_cast<const Predicate*>(p))(); };
        wait.context = &predicate;
    }
    void await_resume() const noexcept {}
};

inline NextFrameAwaiter NextFrame()
{
    return {};
}
inline WaitSecondsAwaiter WaitSeconds(double seconds)
{
    return {seconds};
}
template <class Predicate> WaitUntilAwaiter<Predicate> WaitUntil(Predicate predicate)
{
    return {std::move(predicate)};
}

} // namespace engine
