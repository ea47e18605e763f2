/*
 * Plays sequences by hand-sized steps and checks where their parts land, which callbacks fire and
 * in what order. Parts are placed on one timeline by appending, joining, inserting or prepending
 * time, and the manager then drives the sequence as a single tween. The tests cover long frames,
 * loops, nesting and killing, including a kill from inside the sequence's own callback. Local
 * floats serve as the animated values, so each one has to outlive the tween that refers to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "TweenFixture.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/Sequence.h"

namespace {

using tn::Ease;
using tn::LoopType;
using tn::Sequence;
using tn::Tween;

class SequenceTest : public TweenFixture {
 protected:
  // Linear easing keeps the expected numbers simple: the share of the distance covered equals the
  // share of the time elapsed.
  Tween To(float& x, float end, float duration) {
    return tn::DOTo([&x] { return x; }, [&x](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
  }
};

// One frame far longer than the whole sequence still fires everything once, in order,
// and nested tweens read their start values from where the earlier ones left them.
TEST_F(SequenceTest, HugeFrameFiresEveryCallbackOnceInTimeOrder) {
  std::string log;
  float scale = 1;
  Sequence s = Sequence::Create();
  // The timeline is: up 0..0.1, down 0.1..0.3, "a" at 0.05, "m" at 0.1, "b" at 0.15 and "z" at
  // 0.3.
  s.Append(To(scale, 2, 0.1f).OnComplete([&] { log += "[up " + std::to_string(int(scale * 10)) + "]"; }))
      .Append(To(scale, 1, 0.2f).OnComplete([&] { log += "[down]"; }))
      .InsertCallback(0.05f, [&] { log += "a"; })
      .InsertCallback(0.15f, [&] { log += "b " + std::to_string(int(scale * 100 + 0.5f)); })
      .InsertCallback(0.1f, [&] { log += "m"; })
      .AppendCallback([&] { log += "z"; })
      .OnComplete([&] { log += "!"; });
  EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
  Step(10);
  // At 0.1 the finished tween reports before the callback "m" placed at the same time. At 0.15 the
  // way down from 2 to 1 is a quarter done, so scale is 1.75 and "b" logs 175.
  EXPECT_EQ(log, "a[up 20]mb 175[down]z!");
  EXPECT_EQ(scale, 1);
  EXPECT_FALSE(s.IsActive());
  Step(10);
  EXPECT_EQ(log, "a[up 20]mb 175[down]z!");
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheParts) {
  float a = 0, b = 0, c = 0;
  Sequence s = Sequence::Create();
  s.Append(To(a, 1, 1))          // 0..1
      .Join(To(b, 1, 0.5f))      // 0..0.5
      .AppendInterval(0.5f)      // ..1.5
      .Append(To(c, 1, 1))       // 1.5..2.5
      .PrependInterval(1);       // everything one second later
  EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
  // Less the prepended second, this is 0.25 s in: a quarter of a's 1 s and half of b's 0.5 s.
  Step(1.25f);
  EXPECT_NEAR(a, 0.25f, 1e-5f);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  // Now at 3 s, or 2 s before the shift, which is the middle of c's 1.5..2.5.
  Step(1.75f);
  EXPECT_NEAR(c, 0.5f, 1e-5f);
  Step(1);
  EXPECT_EQ(c, 1);
}

TEST_F(SequenceTest, NestedTweensAreNotPlayedOnTheirOwn) {
  float a = 0;
  Sequence s = Sequence::Create();
  s.SetDelay(1).Append(To(a, 1, 1));
  // The nested tween is not counted; only the sequence is active.
  EXPECT_EQ(tweens.ActiveCount(), 1);
  Step(0.5f);
  EXPECT_EQ(a, 0);
  Step(1);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRefireCallbacks) {
  float a = 0;
  int calls = 0, completes = 0;
  Sequence s = Sequence::Create();
  s.Append(To(a, 1, 1)).InsertCallback(0, [&] { ++calls; }).SetLoops(3).OnComplete([&] { ++completes; });
  // The callback at time 0 belongs to every cycle, so 1.5 s has fired it for the first and the
  // second.
  Step(1.5f);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  Step(10);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(a, 1);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
  float a = 0, b = 0;
  Sequence s = Sequence::Create();
  s.Append(To(a, 1, 1)).Append(To(b, 1, 1)).SetLoops(-1, LoopType::Yoyo);
  // One pass takes 2 s. At 2.5 s the timeline stands at 4 - 2.5 = 1.5, at 3.5 s at 0.5, and at 4.5
  // s again at 0.5 but moving forward.
  Step(1.5f);
  EXPECT_EQ(a, 1);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  Step(1);  // 0.5 s into the way back
  EXPECT_EQ(a, 1);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  Step(1);  // 1.5 s back
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_EQ(b, 0);
  Step(1);  // forward again
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, NestedLoopsAndSequences) {
  float a = 0, b = 0;
  Sequence inner = Sequence::Create();
  inner.Append(To(b, 1, 0.5f));
  Sequence s = Sequence::Create();
  s.Append(To(a, 1, 0.5f).SetLoops(2, LoopType::Yoyo)).Append(inner);
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  // The yoyo part takes 2 * 0.5 = 1 s, so 0.75 s is halfway through its way back.
  Step(0.75f);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  Step(0.5f);
  EXPECT_EQ(a, 0);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  Step(1);
  EXPECT_EQ(b, 1);
  // A nested sequence's handle dies along with the outer sequence.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsTheRest) {
  int later = 0, completes = 0;
  Sequence s = Sequence::Create();
  s.InsertCallback(0.1f, [&] { s.Kill(); })
      .InsertCallback(0.2f, [&] { ++later; })
      .OnComplete([&] { ++completes; });
  // This one step spans both callbacks and the end, so the kill has to take effect in the middle
  // of an update.
  Step(1);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillTargetStopsTheSequencesAnimatingIt) {
  float a = 0;
  int key = 0;
  int completes = 0;
  Sequence s = Sequence::Create();
  s.Append(To(a, 1, 1).SetTarget(&key)).OnComplete([&] { ++completes; });
  Step(0.5f);
  // Only the nested tween carries the key, yet the whole sequence stops and counts as one.
  EXPECT_EQ(tweens.KillTarget(&key), 1);
  Step(1);
  EXPECT_NEAR(a, 0.5f, 1e-5f);
  EXPECT_EQ(completes, 0);

  Sequence t = Sequence::Create();
  t.Append(To(a, 3, 1).SetTarget(&key)).OnComplete([&] { ++completes; });
  // Completing works before the first update too: the value jumps to 3 and the callback fires
  // without a step.
  EXPECT_EQ(tweens.KillTarget(&key, true), 1);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, OnlyFreshTweensJoin) {
  float a = 0, b = 0;
  Tween running = To(a, 1, 1);
  Step(0.5f);
  Sequence s = Sequence::Create();
  // A tween that has already begun is refused, and so is the sequence itself, which leaves b's
  // single second as the duration.
  s.Append(running).Append(To(b, 1, 1));
  s.Append(s);
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  Step(0.5f);
  EXPECT_EQ(a, 1);  // still played on its own
  EXPECT_NEAR(b, 0.5f, 1e-5f);
}

}  // namespace

namespace {

// Slots freed with a sequence are reused without playing any tween twice a frame.
TEST_F(SequenceTest, SlotsOfAKilledSequenceAreReusedCleanly) {
  float a = 0, b = 0;
  Sequence s = Sequence::Create();
  s.Append(To(a, 1, 1)).Append(To(a, 2, 1));
  s.Kill();
  Step(0.1f);
  EXPECT_EQ(a, 0);
  Tween t = To(b, 1, 1);
  To(a, 1, 1);
  // A tween played twice in this frame would show b at 1 and 1 s elapsed instead of 0.5.
  Step(0.5f);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5f);
  EXPECT_EQ(tweens.ActiveCount(), 2);
}

}  // namespace
