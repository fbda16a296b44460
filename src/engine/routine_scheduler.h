// Runs every started routine: resumes, once per frame and in start order, those whose wait is
// over, and destroys them when they end or are stopped. A routine that stops itself (or is
// stopped while its body runs) is destroyed as soon as that body suspends.
#pragma once

#include "engine/routine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    void ResumeDue();
    // Tells FrameDemand what the waiting routines need: the next frame for those that look every
    // frame, the end of their wait for the timed ones.
    void ReportDemand() const;
    std::size_t Count() const;

private:
    void Run(std::size_t index);
    void StopAt(std::size_t index);
    void Compact();

    std::vector<Routine::Handle> roots;
    std::uint64_t nextId = 1;
    int resumeDepth = 0;
};

} // namespace engine
