/*
 * Turns properties of a transform into value tweens. The DO functions that create tweens wrap a
 * getter and a setter in lambdas and pass them through Make or Rotation to the current manager.
 * Both end in Keyed, which sets the transform's address as the target and its object's Life as a
 * weak reference. The lambdas hold a raw Transform pointer, so that Life is what ties a tween to
 * the object's existence. DOKill later finds the tweens by the same address.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/GameObject.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/TweenManager.h"

namespace tn {

namespace {

Tween Keyed(Transform& t, Tween tween) {
  // Without a game object the weak reference is empty, and the tween is keyed by address only.
  GameObject* go = t.gameObject();
  return tween.SetTarget(&t, go ? std::weak_ptr<Life>(go->Life()) : std::weak_ptr<Life>());
}

template <class T, class G, class S>
Tween Make(Transform& t, TweenKind kind, G get, S set, T end, float duration, int vibrato = 10,
           float elasticity = 1) {
  // get and set are passed as lvalues, so the spec stores copies and does not refer to this call's
  // parameters.
  return Keyed(t, MakeValueTween<T>(kind, get, set, end, duration, static_cast<float>(vibrato), elasticity));
}

template <class G, class S>
Tween Rotation(Transform& t, G get, S set, float to, float duration) {
  // Fills the spec by hand because MakeValueTween has no argument for shortestAngle. With it,
  // going from 350 to 10 is a turn of 20 degrees forward, not 340 back.
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  ValueTweenSpec spec;
  spec.get = [get]() { return TweenValue::Of(get()); };
  spec.set = [set](const TweenValue& v) { set(v.v[0]); };
  spec.end = TweenValue::Of(to);
  spec.duration = duration;
  spec.shortestAngle = true;
  return Keyed(t, m->CreateValue(std::move(spec)));
}

// Returns a reference so that the same helper serves reading and writing; an axis other than 0 or
// 1 means z.
float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// One axis (0 x, 1 y, 2 z) of the world or the local position.
Tween MoveAxis(Transform& t, bool world, int axis, float to, float duration) {
  Transform* p = &t;
  auto get = [p, world, axis] {
    Vec3 v = world ? p->position() : p->localPosition();
    return Axis(v, axis);
  };
  auto set = [p, world, axis](float x) {
    // The position is read afresh on each step and only one component replaced, so an x tween and
    // a y tween can run together without undoing each other.
    Vec3 v = world ? p->position() : p->localPosition();
    Axis(v, axis) = x;
    if (world)
      p->SetPosition(v);
    else
      p->SetLocalPosition(v);
  };
  return Make<float>(t, TweenKind::Value, get, set, to, duration);
}

// One axis (0 x, 1 y) of the anchored position of a UI object.
Tween AnchorAxis(Transform& t, int axis, float to, float duration) {
  Transform* p = &t;
  auto get = [p, axis] { return axis == 0 ? p->rect().anchoredPosition.x : p->rect().anchoredPosition.y; };
  // Writes the single component in place, leaving the other to whatever else is moving it.
  auto set = [p, axis](float x) { (axis == 0 ? p->rect().anchoredPosition.x : p->rect().anchoredPosition.y) = x; };
  return Make<float>(t, TweenKind::Value, get, set, to, duration);
}

}  // namespace

Tween DOMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  // Each step writes all three components, so a DOMoveX running alongside would compete for x.
  return Make<Vec3>(t, TweenKind::Value, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to,
                    duration);
}

Tween DOMoveX(Transform& t, float to, float duration) { return MoveAxis(t, true, 0, to, duration); }
Tween DOMoveY(Transform& t, float to, float duration) { return MoveAxis(t, true, 1, to, duration); }

Tween DOLocalMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Make<Vec3>(
      t, TweenKind::Value, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to,
      duration);
}

Tween DOLocalMoveX(Transform& t, float to, float duration) { return MoveAxis(t, false, 0, to, duration); }
Tween DOLocalMoveY(Transform& t, float to, float duration) { return MoveAxis(t, false, 1, to, duration); }
Tween DOLocalMoveZ(Transform& t, float to, float duration) { return MoveAxis(t, false, 2, to, duration); }

Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vec3{to, to, to}, duration); }

Tween DOScale(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Make<Vec3>(
      t, TweenKind::Value, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, to, duration);
}

Tween DORotate(Transform& t, float zDegrees, float duration) {
  Transform* p = &t;
  // rotation() - localRotation() is the part of the world angle that comes from the parents. With
  // parents at 30 and a target of 90, the local angle becomes 90 - 30 = 60. It is worked out again
  // on each step, so the tween stays on its world angle while a parent turns.
  return Rotation(
      t, [p] { return p->rotation(); },
      [p](float v) { p->SetLocalRotation(v - (p->rotation() - p->localRotation())); }, zDegrees, duration);
}

// Only z is used; x and y of the Euler angles are ignored.
Tween DORotate(Transform& t, Vec3 euler, float duration) { return DORotate(t, euler.z, duration); }

Tween DOLocalRotate(Transform& t, float zDegrees, float duration) {
  Transform* p = &t;
  return Rotation(
      t, [p] { return p->localRotation(); }, [p](float v) { p->SetLocalRotation(v); }, zDegrees, duration);
}

Tween DOLocalRotate(Transform& t, Vec3 euler, float duration) { return DOLocalRotate(t, euler.z, duration); }

Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  // For a punch the end argument is the size of the swing, not a destination: 0.2 on a scale of 1
  // swings toward 1.2 and settles back at 1.
  return Make<Vec3>(
      t, TweenKind::Punch, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, punch, duration,
      vibrato, elasticity);
}

Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Make<Vec3>(
      t, TweenKind::Punch, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, punch,
      duration, vibrato, elasticity);
}

Tween DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  // Goes through Make, not Rotation, because punch.z is an amount to swing by and not an angle to
  // reach.
  return Make<float>(
      t, TweenKind::Punch, [p] { return p->localRotation(); }, [p](float v) { p->SetLocalRotation(v); }, punch.z,
      duration, vibrato, elasticity);
}

Tween DOAnchorPos(Transform& t, Vec2 to, float duration) {
  Transform* p = &t;
  return Make<Vec2>(
      t, TweenKind::Value, [p] { return p->rect().anchoredPosition; },
      [p](Vec2 v) { p->rect().anchoredPosition = v; }, to, duration);
}

Tween DOAnchorPosX(Transform& t, float to, float duration) { return AnchorAxis(t, 0, to, duration); }
Tween DOAnchorPosY(Transform& t, float to, float duration) { return AnchorAxis(t, 1, to, duration); }

Tween DOSizeDelta(Transform& t, Vec2 to, float duration) {
  Transform* p = &t;
  return Make<Vec2>(
      t, TweenKind::Value, [p] { return p->rect().sizeDelta; }, [p](Vec2 v) { p->rect().sizeDelta = v; }, to,
      duration);
}

int DOKill(Transform& t, bool complete) {
  TweenManager* m = TweenManager::Current();
  // Matches the address that Keyed set as target; with no manager there is nothing to stop and the
  // count is 0.
  return m ? m->KillTarget(&t, complete) : 0;
}

}  // namespace tn
