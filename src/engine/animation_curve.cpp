#include "engine/animation_curve.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kBackPeakTime = 0.7f;

float Hermite(const AnimationCurve::Key& from, const AnimationCurve::Key& to, float t)
{
    const float length = to.time - from.time;
    const float s = (t - from.time) / length;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * length * from.outTangent + h01 * to.value +
           h11 * length * to.inTangent;
}

} // namespace

float AnimationCurve::Evaluate(float t) const
{
    if (keys.empty()) {
        return 0;
    }
    if (t <= keys.front().time) {
        return keys.front().value;
    }
    if (t >= keys.back().time) {
        return keys.back().value;
    }
    const auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                        [](float time, const Key& key) { return time < key.time; });
    return Hermite(*(after - 1), *after, t);
}

AnimationCurve AnimationCurve::Linear()
{
    return {{{0, 0, 1, 1}, {1, 1, 1, 1}}};
}

AnimationCurve AnimationCurve::EaseInOut()
{
    return {{{0, 0, 0, 0}, {1, 1, 0, 0}}};
}

AnimationCurve AnimationCurve::EaseOutBack(float overshoot)
{
    const float peak = 1 + overshoot;
    // Twice the average slope to the peak gives a quick start that still never dips or bulges
    // past the peak (a Hermite segment with a flat end stays monotonic up to three times).
    const float startSlope = 2 * peak / kBackPeakTime;
    return {{{0, 0, startSlope, startSlope}, {kBackPeakTime, peak, 0, 0}, {1, 1, 0, 0}}};
}

} // namespace engine
