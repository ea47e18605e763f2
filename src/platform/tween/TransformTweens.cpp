#include "platform/tween/TransformTweens.h"

#include "platform/GameObject.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/TweenManager.h"

namespace tn {

namespace {

Tween Keyed(Transform& t, Tween tween) {
  GameObject* go = t.gameObject();
  return tween.SetTarget(&t, go ? std::weak_ptr<Life>(go->Life()) : std::weak_ptr<Life>());
}

template <class T, class G, class S>
Tween Make(Transform& t, TweenKind kind, G get, S set, T end, float duration, int vibrato = 10,
           float elasticity = 1) {
  return Keyed(t, MakeValueTween<T>(kind, get, set, end, duration, static_cast<float>(vibrato), elasticity));
}

template <class G, class S>
Tween Rotation(Transform& t, G get, S set, float to, float duration) {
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

}  // namespace

Tween DOMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Make<Vec3>(t, TweenKind::Value, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to,
                    duration);
}

Tween DOMoveX(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, TweenKind::Value, [p] { return p->position().x; },
      [p](float v) {
        Vec3 w = p->position();
        w.x = v;
        p->SetPosition(w);
      },
      to, duration);
}

Tween DOMoveY(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, TweenKind::Value, [p] { return p->position().y; },
      [p](float v) {
        Vec3 w = p->position();
        w.y = v;
        p->SetPosition(w);
      },
      to, duration);
}

Tween DOLocalMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Make<Vec3>(
      t, TweenKind::Value, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to,
      duration);
}

namespace {

// One axis (0 x, 1 y, 2 z) of the local position.
Tween LocalAxis(Transform& t, int axis, float to, float duration) {
  Transform* p = &t;
  auto get = [p, axis] {
    const Vec3 l = p->localPosition();
    return axis == 0 ? l.x : axis == 1 ? l.y : l.z;
  };
  auto set = [p, axis](float v) {
    Vec3 l = p->localPosition();
    (axis == 0 ? l.x : axis == 1 ? l.y : l.z) = v;
    p->SetLocalPosition(l);
  };
  return Make<float>(t, TweenKind::Value, get, set, to, duration);
}

}  // namespace

Tween DOLocalMoveX(Transform& t, float to, float duration) { return LocalAxis(t, 0, to, duration); }
Tween DOLocalMoveY(Transform& t, float to, float duration) { return LocalAxis(t, 1, to, duration); }
Tween DOLocalMoveZ(Transform& t, float to, float duration) { return LocalAxis(t, 2, to, duration); }

Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vec3{to, to, to}, duration); }

Tween DOScale(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Make<Vec3>(
      t, TweenKind::Value, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, to, duration);
}

Tween DORotate(Transform& t, float zDegrees, float duration) {
  Transform* p = &t;
  return Rotation(
      t, [p] { return p->rotation(); },
      [p](float v) { p->SetLocalRotation(v - (p->rotation() - p->localRotation())); }, zDegrees, duration);
}

Tween DORotate(Transform& t, Vec3 euler, float duration) { return DORotate(t, euler.z, duration); }

Tween DOLocalRotate(Transform& t, float zDegrees, float duration) {
  Transform* p = &t;
  return Rotation(
      t, [p] { return p->localRotation(); }, [p](float v) { p->SetLocalRotation(v); }, zDegrees, duration);
}

Tween DOLocalRotate(Transform& t, Vec3 euler, float duration) { return DOLocalRotate(t, euler.z, duration); }

Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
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

Tween DOAnchorPosX(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, TweenKind::Value, [p] { return p->rect().anchoredPosition.x; },
      [p](float v) { p->rect().anchoredPosition.x = v; }, to, duration);
}

Tween DOAnchorPosY(Transform& t, float to, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, TweenKind::Value, [p] { return p->rect().anchoredPosition.y; },
      [p](float v) { p->rect().anchoredPosition.y = v; }, to, duration);
}

Tween DOSizeDelta(Transform& t, Vec2 to, float duration) {
  Transform* p = &t;
  return Make<Vec2>(
      t, TweenKind::Value, [p] { return p->rect().sizeDelta; }, [p](Vec2 v) { p->rect().sizeDelta = v; }, to,
      duration);
}

int DOKill(Transform& t, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillTarget(&t, complete) : 0;
}

}  // namespace tn
