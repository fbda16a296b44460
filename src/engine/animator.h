// A small animation state machine: named states, each a set of keyframed tracks that drive
// properties (through setters) over the state's length, with events that call back at given
// times. Playing a state restarts it from its beginning; states advance in LateUpdate.
#pragma once

#include "engine/animation_curve.h"
#include "engine/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorTrack {
    AnimationCurve curve; // keyed in seconds from the state's start
    std::function<void(float)> apply;
};

struct AnimatorEvent {
    float time = 0;
    std::function<void()> callback;
};

struct AnimatorState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimatorTrack> tracks;
    std::vector<AnimatorEvent> events;
};

class Animator : public Component {
public:
    // Played whenever the object becomes enabled, when set.
    std::string defaultState;

    AnimatorState& AddState(std::string name, float length);
    // The state of that name, or none; for adding tracks or events to a state built elsewhere.
    AnimatorState* FindState(std::string_view stateName);
    // An unknown state is a warning line and changes nothing.
    void Play(std::string_view stateName);
    const std::string* CurrentState() const;
    bool IsPlaying() const { return current >= 0 && !finished; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply(float time);
    void FireEvents(float from, float to);

    std::vector<AnimatorState> states;
    int current = -1;
    float stateTime = 0;
    bool finished = true;
};

} // namespace engine
