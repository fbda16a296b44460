// A keyframed curve, evaluated every frame by the animation players to turn a progress value
// into an interpolation factor. Segments are cubic Hermite; tangents are slopes (value per unit
// of time), so a key's tangent means the same whatever the length of its segments.
#pragma once

#include <vector>

namespace engine {

struct AnimationCurve {
    struct Key {
        float time;
        float value;
        float inTangent;
        float outTangent;
    };

    // Sorted by strictly increasing time.
    std::vector<Key> keys;

    // Before the first key the first value, after the last key the last value; no keys give 0.
    // Allocates nothing.
    float Evaluate(float t) const;

    // Straight line from 0 at 0 to 1 at 1.
    static AnimationCurve Linear();
    // From 0 to 1 with flat ends: slow start, slow finish.
    static AnimationCurve EaseInOut();
    // Fast start from 0, rises to 1 + overshoot at 70 % of the way, settles back to 1 with a flat
    // finish: a friendly little bounce for things sliding or popping into place.
    static AnimationCurve EaseOutBack(float overshoot);
};

} // namespace engine
