/*
 * Checks the easing curves both as plain functions of progress and as the shape of a running
 * tween. One table of hand-computed points feeds both checks, so a value that holds for the bare
 * curve must also hold, ten times larger, for a tween from 0 to 10. The remaining curve tests need
 * no table: they walk the enum for end points and clamping, or compare in, out and in-out curves
 * with each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/Ease.h"

namespace {

using tn::Ease;

struct EaseCase {
  Ease ease;
  float t;
  float expected;  // worked out by hand from the standard formulas
};

const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutSine, 0.5f, 0.70710678f},
};

TEST(Ease, KnownValuesOfEachFamily) {
  for (const EaseCase& c : kCases)
    EXPECT_NEAR(tn::EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << int(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndClamps) {
  // A curve added after InOutElastic is not visited until this bound moves.
  for (int e = 0; e <= int(Ease::InOutElastic); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(tn::EaseValue(ease, 0), 0.0f) << e;
    EXPECT_EQ(tn::EaseValue(ease, 1), 1.0f) << e;
    EXPECT_EQ(tn::EaseValue(ease, -3), 0.0f) << e;
    EXPECT_EQ(tn::EaseValue(ease, 7), 1.0f) << e;
    // NaN compares false with everything, so a clamp made only of less-than and greater-than tests
    // would let it through.
    EXPECT_EQ(tn::EaseValue(ease, std::nanf("")), 0.0f) << e;
  }
}

// In-out curves are point-symmetric about the middle, and out is in mirrored.
TEST(Ease, InOutIsSymmetricAndOutMirrorsIn) {
  const Ease families[][3] = {{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                              {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
                              {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
                              {Ease::InBack, Ease::OutBack, Ease::InOutBack},
                              {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
                              {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}};
  for (const auto& f : families) {
    for (float t = 0.05f; t < 1; t += 0.1f) {
      EXPECT_NEAR(tn::EaseValue(f[1], t), 1 - tn::EaseValue(f[0], 1 - t), 1e-5f) << int(f[1]) << " " << t;
      EXPECT_NEAR(tn::EaseValue(f[2], t), 1 - tn::EaseValue(f[2], 1 - t), 1e-5f) << int(f[2]) << " " << t;
    }
  }
}

class EaseTween : public TweenFixture {};

// A tween applies its curve to the elapsed share of its duration.
TEST_F(EaseTween, TweenFollowsItsCurve) {
  for (const EaseCase& c : kCases) {
    float x = 0;
    tn::DOTo([&] { return x; }, [&](float v) { x = v; }, 10.0f, 2.0f).SetEase(c.ease);
    // With a duration of 2 s, a step of 2 * t brings the progress to exactly t.
    Step(2 * c.t);
    EXPECT_NEAR(x, 10 * c.expected, 1e-4f) << "ease " << int(c.ease);
    // The tween's lambdas refer to this pass's x, so it must be dead before x goes out of scope.
    tweens.KillAll();
    Step(0);
  }
}

TEST_F(EaseTween, DefaultEaseIsOutQuad) {
  float x = 0;
  tn::DOTo([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
  // Halfway, OutQuad gives 1 - 0.5^2 = 0.75, where a linear default would give 0.5.
  Step(0.5f);
  EXPECT_NEAR(x, 0.75f, 1e-6f);
}

}  // namespace
