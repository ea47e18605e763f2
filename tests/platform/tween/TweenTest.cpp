/*
 * Covers single tweens from creation to death: values, delays, loops, punches, callbacks and
 * handles. Tests build a tween on local variables, advance the fixture's manager by chosen steps
 * and compare both the value and the number of callbacks fired. End values are mostly compared
 * exactly and midway values with a tolerance, because a finished tween must set its end value and
 * not a rounded neighbour. The handle tests rely on one rule: a handle counts as alive only while
 * the manager that made its tween is the current one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/DOVirtual.h"

namespace {

using tn::Ease;
using tn::LoopType;
using tn::Tween;

class TweenTest : public TweenFixture {
 protected:
  // Leaves the default ease in place, so tests that check a value midway set Linear themselves.
  // The float is held by reference and must outlive the tween.
  Tween To(float& x, float end, float duration) {
    return tn::DOTo([&x] { return x; }, [&x](float v) { x = v; }, end, duration);
  }
};

TEST_F(TweenTest, ReachesExactEndAndFiresCompleteOnce) {
  float x = 0.1f;
  int completes = 0, kills = 0;
  Tween t = To(x, 0.3f, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(0.25f);
  EXPECT_NEAR(x, 0.15f, 1e-6f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsPlaying());
  // These steps reach 1.25 s in total, so one update comes after the end and would expose a second
  // completion.
  Step(0.25f, 4);
  // Start plus distance can round to a neighbour of 0.3, hence the exact comparison.
  EXPECT_EQ(x, 0.3f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
  // A dead handle ignores its setters.
  t.SetEase(Ease::InQuad).SetLoops(3).OnComplete([&] { ++completes; });
  // Asking a dead tween to complete must not fire the callback again.
  t.Kill(true);
  Step(1);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LandsExactlyOnTheEndForAnyDurationAndEase) {
  // Most of these have no exact binary form, yet one step of the same length has to count as
  // reaching the end.
  const float durations[] = {0.1f, 0.3f, 0.7f, 1.0f / 3, 2.9f};
  const Ease eases[] = {Ease::OutQuad, Ease::InBounce, Ease::OutBack, Ease::InOutElastic};
  for (float duration : durations) {
    for (Ease ease : eases) {
      float x = 0.1f;
      To(x, 0.7f, duration).SetEase(ease);
      Step(duration);
      EXPECT_EQ(x, 0.7f) << duration << " " << int(ease);
      Step(0);
    }
  }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float x = 0;
  To(x, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_EQ(x, 0);
  x = 4;  // changed during the delay: the tween starts from here
  Step(0.25f);
  Step(0.5f);
  // Half of the way from 4 to 10 is 7; a start value read at creation would have given 5.
  EXPECT_NEAR(x, 7, 1e-5f);
}

// One row of the loop test: a linear tween from 0 to 1 lasting 1 s per cycle, advanced by "at"
// seconds in a single step.
struct LoopCase {
  LoopType type;
  int loops;
  float at;
  float expected;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  // Yoyo ends at 0 after an even number of cycles and at 1 after an odd one. At 101.25 s, 101
  // cycles are done and the next runs backwards, so the value is 1 - 0.25 = 0.75. Incremental
  // starts each cycle where the last one ended, so 2.5 s gives 2.5.
  const LoopCase cases[] = {
      {LoopType::Restart, 3, 1.25f, 0.25f}, {LoopType::Restart, 3, 9, 1},
      {LoopType::Yoyo, 2, 0.5f, 0.5f},      {LoopType::Yoyo, 2, 1.25f, 0.75f},
      {LoopType::Yoyo, 2, 5, 0},            {LoopType::Yoyo, 3, 5, 1},
      {LoopType::Incremental, 3, 2.5f, 2.5f}, {LoopType::Incremental, 3, 9, 3},
      {LoopType::Yoyo, -1, 101.25f, 0.75f}, {LoopType::Incremental, -1, 10.5f, 10.5f},
  };
  for (const LoopCase& c : cases) {
    float x = 0;
    To(x, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Step(c.at);
    EXPECT_NEAR(x, c.expected, 1e-4f) << int(c.type) << " x" << c.loops << " at " << c.at;
    tweens.KillAll();
    Step(0);
  }
}

TEST_F(TweenTest, RelativeEndIsAnOffset) {
  float x = 5;
  To(x, 2, 1).SetRelative();
  // The end is the start plus the offset, 5 + 2 = 7.
  Step(1);
  EXPECT_EQ(x, 7);
}

TEST_F(TweenTest, SpeedBasedDurationFollowsDistance) {
  float x = 2;
  Tween t = To(x, 12, 5).SetSpeedBased().SetEase(Ease::Linear);  // 10 units at 5 per second
  Step(1);
  EXPECT_NEAR(x, 7, 1e-5f);
  // Once the tween has started, Duration gives the derived 10 / 5 = 2 s and not the speed that was
  // passed in.
  EXPECT_FLOAT_EQ(t.Duration(), 2);
  Step(1);
  EXPECT_EQ(x, 12);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsWhileGameTimeStands) {
  float game = 0, real = 0;
  To(game, 1, 1).SetEase(Ease::Linear);
  To(real, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  // The first argument is game time and the second real time, so this is a frame with the game
  // paused.
  tweens.Update(0, 0.5f);
  EXPECT_EQ(game, 0);
  EXPECT_NEAR(real, 0.5f, 1e-6f);
}

TEST_F(TweenTest, PunchSwingsAndEndsExactlyAtStart) {
  const float elasticities[] = {0, 0.5f, 1, 3};
  for (float elasticity : elasticities) {
    float x = 2;
    float lo = x, hi = x;
    tn::DOPunch([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1, 5, elasticity).SetEase(Ease::Linear);
    // The last step is left out of the loop so that the extremes come from the swinging part
    // alone.
    for (int i = 0; i < 59; ++i) {
      Step(1.0f / 60);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    Step(1.0f / 60);
    EXPECT_EQ(x, 2) << elasticity;
    EXPECT_GT(hi, 2.5f) << elasticity;
    // The start of 2 plus the punch of 1 is the upper limit, even for an elasticity above 1.
    EXPECT_LE(hi, 3) << elasticity;
    if (elasticity == 0)
      EXPECT_EQ(lo, 2);  // never swings past the start
    else
      EXPECT_LT(lo, 2) << elasticity;
    EXPECT_EQ(tweens.ActiveCount(), 0);
  }
}

// Vibrato counts swings per second, so a short punch pops out and back once.
TEST_F(TweenTest, PunchSwingsFollowVibratoPerSecond) {
  struct Case {
    float duration;
    int vibrato;
    int flips;  // times the offset changes sign
  };
  // Duration times vibrato gives the number of half swings, and the sign changes once between
  // neighbours: 2 * 10 = 20 half swings make 19 flips. The last case comes to only 0.1, yet still
  // swings out and back once.
  const Case cases[] = {{0.2f, 10, 1}, {1, 5, 4}, {2, 10, 19}, {0.1f, 1, 1}};
  for (const Case& c : cases) {
    float x = 0;
    tn::DOPunch([&] { return x; }, [&](float v) { x = v; }, 1.0f, c.duration, c.vibrato, 1).SetEase(Ease::Linear);
    int flips = 0;
    float last = 0;
    // Steps of a thousandth of the duration are fine enough to catch each swing, and 2000 of them
    // run well past the end.
    for (int i = 0; i < 2000; ++i) {
      Step(c.duration / 1000);
      // A sample of exactly zero has no sign. Skipping it and keeping the last nonzero value means
      // a crossing that lands on zero is still counted once.
      if (x != 0 && last != 0 && (x > 0) != (last > 0)) ++flips;
      if (x != 0) last = x;
    }
    EXPECT_EQ(flips, c.flips) << c.duration << " s, vibrato " << c.vibrato;
    EXPECT_EQ(x, 0);
  }
}

TEST_F(TweenTest, PunchLoopsEndAtStartToo) {
  tn::Vec3 s{1, 1, 1};
  tn::DOPunch([&] { return s; }, [&](tn::Vec3 v) { s = v; }, tn::Vec3{0.3f, 0.3f, 0.3f}, 0.2f, 10, 2)
      .SetEase(Ease::InOutBack)
      .SetLoops(3);
  Step(0.48f);  // third cycle, 40% in
  EXPECT_GT(s.x, 1.01f);
  // Three cycles of 0.2 s end at 0.6 s, so this step finishes the tween.
  Step(1);
  EXPECT_EQ(s, (tn::Vec3{1, 1, 1}));
}

TEST_F(TweenTest, TypedValuesTweenEveryComponent) {
  tn::Vec2 a{0, 0};
  tn::Color c = tn::Color::White();
  tn::DOTo([&] { return a; }, [&](tn::Vec2 v) { a = v; }, tn::Vec2{2, -4}, 1).SetEase(Ease::Linear);
  tn::DOTo([&] { return c; }, [&](tn::Color v) { c = v; }, tn::Color{1, 1, 1, 0}, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(a.x, 1, 1e-6f);
  EXPECT_NEAR(a.y, -2, 1e-6f);
  EXPECT_NEAR(c.a, 0.5f, 1e-6f);
  // Red starts and ends at 1 and must stay exactly there while alpha fades.
  EXPECT_EQ(c.r, 1);
}

TEST_F(TweenTest, VirtualFloatAndDelayedCall) {
  std::vector<float> seen;
  int calls = 0, realCalls = 0;
  tn::DOVirtual::Float(3, 5, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  tn::DOVirtual::DelayedCall(0.5f, [&] { ++calls; });
  tn::DOVirtual::DelayedCall(0.5f, [&] { ++realCalls; }, true);
  // Real time passes 0.5 s while game time is only at 0.25 s, so just the call made with true
  // fires.
  tweens.Update(0.25f, 0.6f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(realCalls, 1);
  // Game time reaches 0.55 s and releases the other call.
  tweens.Update(0.3f, 0.1f);
  EXPECT_EQ(calls, 1);
  tweens.Update(1, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(realCalls, 1);
  // The setter ran once per update and not at creation. The values come from 0.25 s, 0.55 s and
  // the end, so the first is 3 + 2 * 0.25 = 3.5.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 3.5f, 1e-6f);
  EXPECT_EQ(seen[2], 5);
}

// Completions that land in one long frame fire in the order of their end times, not
// in the order the tweens were made.
TEST_F(TweenTest, CompletionsInOneFrameFireInTimeOrder) {
  std::string order;
  tn::DOVirtual::DelayedCall(0.3f, [&] { order += "c"; });
  tn::DOVirtual::DelayedCall(0.1f, [&] { order += "a"; });
  tn::DOVirtual::DelayedCall(0.2f, [&] { order += "b"; });
  Step(1);
  EXPECT_EQ(order, "abc");
}

TEST_F(TweenTest, KillByTargetAndId) {
  float a = 0, b = 0, c = 0;
  int key = 0, other = 0;
  int completes = 0;
  To(a, 1, 1).SetTarget(&key).OnComplete([&] { ++completes; });
  To(b, 1, 1).SetTarget(&key).SetId("b");
  To(c, 1, 1).SetTarget(&other).SetId("c");
  Step(0.5f);
  const float aHalf = a;
  EXPECT_EQ(tweens.KillTarget(&key), 2);
  EXPECT_EQ(tweens.ActiveCount(), 1);
  Step(1);
  EXPECT_EQ(a, aHalf);
  EXPECT_EQ(completes, 0);
  // The tween with the other target was left alone and reached its end.
  EXPECT_EQ(c, 1);

  To(a, 5, 1).SetTarget(&key).OnComplete([&] { ++completes; });
  To(c, 7, 1).SetId("c");
  EXPECT_EQ(tweens.KillTarget(&key, true), 1);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(completes, 1);
  // The earlier tween with this id has finished, so only the new one is counted.
  EXPECT_EQ(tweens.KillId("c", true), 1);
  EXPECT_EQ(c, 7);
  EXPECT_EQ(tweens.KillTarget(nullptr), 0);
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
  float a = 0, b = 0, c = 0;
  int bCompletes = 0;
  Tween tb = To(b, 1, 1).OnComplete([&] { ++bCompletes; });
  // Declared before it is assigned so that the callback can capture the handle by reference and
  // kill its own tween.
  Tween ta;
  ta = To(a, 1, 1).OnUpdate([&] {
    tb.Kill();
    ta.Kill();
    To(c, 1, 0.5f);  // made mid-update: starts next frame
  });
  Step(0.1f);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  EXPECT_EQ(c, 0);
  // Both older tweens are gone, which leaves only the one made inside the callback.
  EXPECT_EQ(tweens.ActiveCount(), 1);
  Step(1);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(bCompletes, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, PauseHoldsThePlace) {
  float x = 0;
  Tween t = To(x, 1, 1).SetEase(Ease::Linear);
  Step(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // Far longer than the tween itself: time spent paused must not count, so playing resumes from
  // 0.25.
  Step(5);
  EXPECT_NEAR(x, 0.25f, 1e-6f);
  t.Play();
  Step(0.25f);
  EXPECT_NEAR(x, 0.5f, 1e-6f);
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-6f);
}

TEST_F(TweenTest, HandlesOfAnotherManagerAreDead) {
  float x = 0;
  Tween t = To(x, 1, 1);
  {
    tn::TweenManager other;
    tn::TweenManager::SetCurrent(&other);
    EXPECT_FALSE(t.IsActive());
    // The handle belongs to the first manager, so this must neither reach its tween nor hit one in
    // the other manager.
    t.Kill();
    // Has to come before the inner manager is destroyed at the end of the block, or the current
    // pointer would dangle.
    tn::TweenManager::SetCurrent(&tweens);
  }
  EXPECT_TRUE(t.IsActive());
  tn::TweenManager::SetCurrent(nullptr);
  // With no current manager, creating a tween gives a dead handle instead of failing.
  EXPECT_FALSE(tn::DOVirtual::DelayedCall(1, [] {}).IsActive());
  tn::TweenManager::SetCurrent(&tweens);
}

}  // namespace

namespace {

TEST_F(TweenTest, CompletingASpeedBasedTweenBeforeItStartsLandsOnTheEnd) {
  float x = 0;
  Tween t = To(x, 100, 5).SetSpeedBased();  // 20 s at 5 per second
  // No update has run yet, so the end must be reached without waiting for the 20 s that the
  // distance implies.
  t.Complete();
  EXPECT_EQ(x, 100);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
