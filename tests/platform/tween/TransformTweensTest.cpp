/*
 * Runs the transform shortcuts inside a whole engine, so tweens advance with its frames rather
 * than by direct manager updates. Each test starts tweens on game objects, lets time pass and
 * reads the transform back. The waits are a little longer than the durations where an end value is
 * checked, and midway values get a tolerance because frames need not fall on the exact moment. The
 * later tests deal with time scale, killing by transform, and objects destroyed while they are
 * animated.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

using tn::Ease;
using tn::LoopType;
using tn::Vec2;
using tn::Vec3;

class TransformTweensTest : public EngineFixture {
 protected:
  tn::Transform& T(const char* name = "obj") { return Make(name)->transform(); }
};

// A failure is reported at these lines and not at the call, but it does show which axis is off.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTweensTest, MoveScaleRotateReachTheirValues) {
  tn::GameObject* parent = Make("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  tn::Transform& t = Make("child", parent)->transform();
  tn::DOMove(t, {12, 3, 0}, 0.5f);
  tn::DOScale(t, 2, 0.5f);
  tn::DOLocalRotate(t, 30, 0.5f);
  Seconds(0.6);
  // The move aims at a world position: with the parent at x = 10, world 12 is local 2.
  ExpectNear(t.position(), {12, 3, 0});
  ExpectNear(t.localPosition(), {2, 3, 0});
  ExpectNear(t.localScale(), {2, 2, 2});
  EXPECT_FLOAT_EQ(t.localRotation(), 30);

  // Three tweens share one position here, so each may write only its own axis or they would undo
  // one another.
  tn::DOLocalMoveX(t, -1, 0.5f);
  tn::DOLocalMoveZ(t, 5, 0.5f);
  tn::DOMoveY(t, 0, 0.5f);
  Seconds(0.6);
  ExpectNear(t.localPosition(), {-1, 0, 5});
}

TEST_F(TransformTweensTest, AbsoluteRotationTakesTheShortWay) {
  tn::Transform& t = T();
  t.SetLocalRotation(350);
  // From 350 the short way to 0 is 10 degrees forward, which puts the middle at 355; plain
  // interpolation would pass through 175.
  tn::DOLocalRotate(t, 0, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(t.localRotation(), 355, 0.2f);
  Seconds(0.6);
  EXPECT_EQ(t.localRotation(), 0);
}

TEST_F(TransformTweensTest, IncrementalRelativeRotationKeepsTurning) {
  tn::Transform& t = T();
  tn::DOLocalRotate(t, -90, 1).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  Seconds(2.5);
  // Two and a half turns of -90 make -225: the angle keeps adding up and is not wrapped into one
  // circle.
  EXPECT_NEAR(t.localRotation(), -225, 1);
}

TEST_F(TransformTweensTest, RectTweensAndRelativeYoyo) {
  tn::Transform& t = T();
  t.rect().anchoredPosition = {5, 100};
  tn::DOAnchorPosY(t, -30, 1).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  tn::DOSizeDelta(t, {200, 50}, 0.5f);
  Seconds(1.5);
  EXPECT_EQ(t.rect().anchoredPosition.x, 5);
  // The offset takes y from 100 to 70 in the first second, and half of the way back gives 85.
  EXPECT_NEAR(t.rect().anchoredPosition.y, 85, 0.6f);
  EXPECT_EQ(t.rect().sizeDelta, (Vec2{200, 50}));
  tn::DOAnchorPos(t, {0, 0}, 0.2f);  // a second tween on the same field: last one wins
  // The two are the endless y tween and the new one; the size tween ended at 0.5 s and no longer
  // counts.
  EXPECT_EQ(tn::DOKill(t), 2);
}

TEST_F(TransformTweensTest, PunchesEndWhereTheyStarted) {
  tn::Transform& t = T();
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalRotation(15);
  tn::DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 0.4f, 10, 2);
  tn::DOPunchPosition(t, {5, 5, 0.1f}, 0.4f, 5, 1).SetEase(Ease::InBounce);
  tn::DOPunchRotation(t, {0, 0, 20}, 0.4f, 6, 1);
  Seconds(1.0 / 30);  // inside the first of four half swings
  EXPECT_GT(t.localScale().x, 1.1f);
  Seconds(0.4);
  // Exact comparison is intended: a punch must put back the start value itself, whatever its ease,
  // or repeated punches would make the object drift.
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(t.localRotation(), 15);
}

TEST_F(TransformTweensTest, SpeedBasedMoveHome) {
  tn::Transform& t = T();
  int arrived = 0;
  // With SetSpeedBased the 20 is units per second, so 10 units take 0.5 s.
  tn::DOMove(t, {10, 0, 0}, 20).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { ++arrived; });
  Seconds(0.25);
  EXPECT_NEAR(t.position().x, 5, 0.4f);
  Seconds(0.3);
  EXPECT_EQ(t.position().x, 10);
  EXPECT_EQ(arrived, 1);
}

TEST_F(TransformTweensTest, UnscaledTweensRunAtTimeScaleZero) {
  tn::Transform& game = T("game");
  tn::Transform& real = T("real");
  tn::DOScale(game, 2, 0.5f);
  tn::DOScale(real, 2, 0.5f).SetUpdate(true);
  // Only the tween with SetUpdate(true) goes on from here. The other is held, not dropped, and
  // finishes once the scale is back at 1.
  engine.time().SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(game.localScale().x, 1);
  EXPECT_EQ(real.localScale().x, 2);
  engine.time().SetTimeScale(1);
  Seconds(1);
  EXPECT_EQ(game.localScale().x, 2);
}

TEST_F(TransformTweensTest, KillStopsOnlyThatTransform) {
  tn::Transform& a = T("a");
  tn::Transform& b = T("b");
  int completes = 0;
  tn::DOLocalMove(a, {4, 0, 0}, 1).OnComplete([&] { ++completes; });
  tn::DOScale(a, 3, 1);
  tn::DOLocalMove(b, {4, 0, 0}, 1);
  Seconds(0.5);
  EXPECT_EQ(tn::DOKill(a), 2);
  const Vec3 held = a.localPosition();
  Seconds(1);
  EXPECT_EQ(a.localPosition(), held);
  EXPECT_EQ(completes, 0);
  // The tween on b was not touched by the kill and has run to its end.
  EXPECT_EQ(b.localPosition(), (Vec3{4, 0, 0}));

  tn::DOScale(a, 5, 1);
  // Completing on kill jumps to the end value although no frame has passed since the tween was
  // made.
  EXPECT_EQ(tn::DOKill(a, true), 1);
  EXPECT_EQ(a.localScale().x, 5);
}

// A destroyed object's tweens end without a single further setter call or callback,
// also when the object is animated inside a sequence.
TEST_F(TransformTweensTest, DestroyedTargetDiesQuietly) {
  tn::GameObject* go = Make("doomed");
  tn::GameObject* child = Make("child", go);
  tn::GameObject* other = Make("other");
  int sets = 0, completes = 0, seqCompletes = 0, kills = 0;
  float fade = 1;
  tn::DOLocalMove(go->transform(), {5, 0, 0}, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  // This tween animates a plain float and is tied to the object only through SetTarget.
  tn::DOTo([&] { return fade; }, [&](float v) { fade = v, ++sets; }, 0.0f, 1).SetTarget(go);
  tn::DOPunchRotation(child->transform(), {0, 0, 30}, 1).OnComplete([&] { ++completes; });
  tn::Sequence s = tn::Sequence::Create();
  s.Append(tn::DOScale(other->transform(), 2, 0.2f))
      .Append(tn::DOScale(go->transform(), 2, 1))
      .OnComplete([&] { ++seqCompletes; });
  // By now the sequence has finished its 0.2 s part on the other object and is inside the part on
  // the doomed one.
  Seconds(0.5);
  EXPECT_GT(sets, 0);
  tn::GameObject::Destroy(go);
  Frames(1);  // destroyed at the end of this frame, after the tweens ran
  // The setter may still run during the frame that destroys the object, so the count is taken only
  // after it.
  const int setsBefore = sets;
  Seconds(2);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_EQ(completes, 0);
  // Not even OnKill fires when the target is destroyed, unlike after normal completion.
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(seqCompletes, 0);
  // The sequence is gone as a whole, although one of its two objects is still alive.
  EXPECT_EQ(engine.tweens().ActiveCount(), 0);
  EXPECT_EQ(other->transform().localScale().x, 2);
}

}  // namespace
