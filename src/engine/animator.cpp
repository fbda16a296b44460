/*
 * Plays one named state at a time: Play starts it, and LateUpdate advances its clock by the
 * frame's time, fires the events passed on the way and applies its tracks. A state that does not
 * loop stops at its end and then asks for no more frames.
 */
#include "engine/animator.h"

#include "engine/frame_demand.h"
#include "engine/log.h"
#include "engine/time.h"

#include <cmath>

namespace engine {

AnimatorState& Animator::AddState(std::string name, float length)
{
    states.push_back({std::move(name), length, false, {}, {}});
    return states.back();
}

AnimatorState* Animator::FindState(std::string_view stateName)
{
    for (AnimatorState& state : states) {
        if (state.name == stateName) {
            return &state;
        }
    }
    return nullptr;
}

void Animator::Play(std::string_view stateName)
{
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            current = static_cast<int>(i);
            stateTime = 0;
            finished = false;
            Apply(0);
            // Starts from -1 so that an event at time 0 fires too.
            FireEvents(-1, 0);
            return;
        }
    }
    Log::Warning("Animator has no state " + std::string(stateName), Name());
}

const std::string* Animator::CurrentState() const
{
    return current >= 0 ? &states[static_cast<std::size_t>(current)].name : nullptr;
}

void Animator::OnEnable()
{
    if (!defaultState.empty()) {
        Play(defaultState);
    }
}

void Animator::LateUpdate()
{
    if (current < 0 || finished) {
        return;
    }
    FrameDemand::NextFrame();
    const AnimatorState& state = states[static_cast<std::size_t>(current)];
    const float previous = stateTime;
    stateTime += Time::DeltaTime();
    if (stateTime >= state.length) {
        if (state.loop && state.length > 0) {
            FireEvents(previous, state.length);
            // With length 1, a step of 0.3 from 0.9 fires the events after 0.9 up to 1, wraps to
            // 0.2 and fires those from 0 to 0.2.
            stateTime = std::fmod(stateTime, state.length);
            FireEvents(-1, stateTime);
        }
        else {
            // Held exactly at the end, so the last frame applies the curves at length, not past
            // it.
            stateTime = state.length;
            finished = true;
            FireEvents(previous, stateTime);
        }
    }
    else {
        FireEvents(previous, stateTime);
    }
    Apply(stateTime);
}

void Animator::Apply(float time)
{
    for (const AnimatorTrack& track : states[static_cast<std::size_t>(current)].tracks) {
        track.apply(track.curve.Evaluate(time));
    }
}

// The start is excluded and the end included, so an event on the boundary between two frames fires
// once. When a callback switches to another state, the old state's remaining events are dropped.
void Animator::FireEvents(float from, float to)
{
    const int playing = current;
    for (const AnimatorEvent& event : states[static_cast<std::size_t>(playing)].events) {
        if (event.time > from && event.time <= to) {
            event.callback();
            if (current != playing) {
                return;
            }
        }
    }
}

} // namespace engine
