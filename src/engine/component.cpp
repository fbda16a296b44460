/*
 * Switches a component on and off and hands its routines to the engine's scheduler, with the
 * component as their owner.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

void Component::SetEnabled(bool value)
{
    if (enabledSelf == value) {
        return;
    }
    enabledSelf = value;
    if (value) {
        GetEngine().NoteStartsDue();
    }
    // Until Awake has run and the object is active, only the flag changes and no callback runs.
    if (!awoken || !owner->ActiveInHierarchy()) {
        return;
    }
    if (value && !enabledCalled) {
        // Set before the callback, so that a SetEnabled call made inside OnEnable sees the new
        // state and the two callbacks keep alternating.
        enabledCalled = true;
        OnEnable();
    }
    else if (!value && enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!owner->ActiveInHierarchy() || owner->IsDestroyed()) {
        Log::Error("Routine could not be started because the object is inactive", owner->Name());
        return {};
    }
    return GetEngine().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (handle) {
        GetEngine().Routines().Stop(handle);
    }
}

void Component::StopAllRoutines()
{
    GetEngine().Routines().StopAll(this);
}

} // namespace engine
