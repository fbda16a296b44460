/*
 * Evaluates curves at chosen times and compares them with values worked out by hand, for the
 * ready-made shapes and for curves built from keys. A key holds a time, a value and two slopes,
 * and between two keys the value follows a cubic shaped by their slopes. Outside the keys the end
 * values hold, so a time before the first or after the last key is valid input.
 */
#include "engine/animation_curve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, LinearAndEaseInOutRunFromZeroToOne)
{
    const AnimationCurve linear = AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(linear.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 1);

    const AnimationCurve ease = AnimationCurve::EaseInOut();
    EXPECT_FLOAT_EQ(ease.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f); // 3s^2 - 2s^3: slow start
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
}

TEST(AnimationCurveTest, TangentsAreSlopesWhateverTheSegmentLength)
{
    // Slope 1 at both ends of a segment two units long is the straight line y = t; unscaled
    // tangents would sag to 0.40625 at t = 0.5.
    const AnimationCurve curve{{{0, 0, 1, 1}, {2, 2, 1, 1}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.5f);
}

TEST(AnimationCurveTest, MiddleKeysAreHitExactlyAndSegmentsJoinThere)
{
    const AnimationCurve pulse{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.5f), 1);
    // Halfway between two flat keys s = 0.5, so 3s^2 - 2s^3 gives 0.75 - 0.25 = 0.5 of the way
    // from 0 to 1.
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(1), 0);
}

TEST(AnimationCurveTest, EaseOutBackOvershootsThenSettlesWithoutDipping)
{
    const AnimationCurve back = AnimationCurve::EaseOutBack(0.1f);
    EXPECT_FLOAT_EQ(back.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(back.Evaluate(0.7f), 1.1f);
    EXPECT_FLOAT_EQ(back.Evaluate(1), 1);
    float previous = 0;
    for (int i = 1; i <= 70; ++i) {
        // Steps of 0.01 stop at the peak, 0.7, because the curve falls after it.
        const float value = back.Evaluate(static_cast<float>(i) / 100.0f);
        EXPECT_GE(value, previous) << "rising part at " << i;
        EXPECT_LE(value, 1.1f + 1e-5f) << "never past the peak at " << i;
        previous = value;
    }
    EXPECT_GT(back.Evaluate(0.85f), 1);
}

TEST(AnimationCurveTest, OutsideTheKeysHoldsTheEndValues)
{
    // The slopes of 5 would show if the ends were extrapolated: at -1 the line would give 3 - 1.2
    // * 5 = -3.
    const AnimationCurve curve{{{0.2f, 3, 5, 5}, {0.8f, 7, 5, 5}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 7);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 7);
}

TEST(AnimationCurveTest, OneKeyIsConstantAndNoKeysGiveZero)
{
    const AnimationCurve single{{{0.5f, 0.4f, 9, 9}}};
    EXPECT_FLOAT_EQ(single.Evaluate(0), 0.4f);
    EXPECT_FLOAT_EQ(single.Evaluate(1), 0.4f);
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
}

} // namespace
