/*
 * Animates one element's position, rotation, scale and opacity from a list of running tracks. The
 * Play methods turn a part's relative values into absolute ones, using the start values taken in
 * Awake, and add a track. Update advances each track, writes its value to the element once the
 * delay is over, and drops it when it ends. All four properties travel as a Vec2 so that they
 * share one path, with rotation and opacity in x.
 */
#include "shell/UIAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace {

tn::Vec2 AsVec(tn::Vec2 v) { return v; }
tn::Vec2 AsVec(float v) { return {v, 0}; }
tn::Vec2 Times(tn::Vec2 a, tn::Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// A swing that starts and ends at 0: `swings` half waves, fading out; the swings to
// the other side are scaled by elasticity.
float PunchCurve(float t, int swings, float elasticity) {
  // Exactly 0 at both ends, so a finished punch leaves the element on its start value.
  if (t <= 0 || t >= 1) return 0;
  // With 3 swings at t = 0.5, sin(1.5 pi) * 0.5 is -0.5, which an elasticity of 0.6 reduces to
  // -0.3.
  float s = std::sin(t * static_cast<float>(std::max(1, swings)) * tn::kPi) * (1 - t);
  return s < 0 ? s * std::clamp(elasticity, 0.0f, 1.0f) : s;
}

}  // namespace

UIAnimator* UIAnimator::Of(tn::GameObject* object) {
  if (auto* a = object->GetComponent<UIAnimator>()) return a;
  return object->AddComponent<UIAnimator>();
}

// These values become the base of every later animation, so the element should be at rest when Of
// first adds the animator.
void UIAnimator::Awake() {
  startPosition_ = position();
  startRotation_ = rotation();
  startScale_ = scale();
  startOpacity_ = opacity();
}

tn::Vec2 UIAnimator::position() const {
  tn::Transform& t = transform();
  if (const tn::RectLayout* r = t.rectOrNull()) return r->anchoredPosition;
  return t.localPosition().xy();
}

float UIAnimator::rotation() const { return transform().localRotation(); }
tn::Vec2 UIAnimator::scale() const { return transform().localScale().xy(); }
float UIAnimator::opacity() const {
  auto* group = gameObject()->GetComponent<tn::CanvasGroup>();
  // No group counts as fully opaque, which matches Apply, where full opacity adds no group.
  return group ? group->alpha : 1.0f;
}

void UIAnimator::ResetPosition() { Apply(Property::Move, startPosition_); }
void UIAnimator::ResetRotation() { Apply(Property::Rotate, {startRotation_, 0}); }
void UIAnimator::ResetScale() { Apply(Property::Scale, startScale_); }
void UIAnimator::ResetOpacity() { Apply(Property::Fade, {startOpacity_, 0}); }

void UIAnimator::ResetToStartValues() {
  ResetPosition();
  ResetRotation();
  ResetScale();
  ResetOpacity();
}

tn::Vec2 UIAnimator::Current(Property p) const {
  switch (p) {
    case Property::Move: return position();
    case Property::Rotate: return {rotation(), 0};
    case Property::Scale: return scale();
    case Property::Fade: return {opacity(), 0};
  }
  return {};
}

tn::Vec2 UIAnimator::Start(Property p) const {
  switch (p) {
    case Property::Move: return startPosition_;
    case Property::Rotate: return {startRotation_, 0};
    case Property::Scale: return startScale_;
    case Property::Fade: return {startOpacity_, 0};
  }
  return {};
}

// Offsets are added and factors multiplied: from a start of (100, 50) a move of (0, -2000) gives
// (100, -1950), and a start scale of 2 with factor 0.6 gives 1.2.
tn::Vec2 UIAnimator::Absolute(Property p, tn::Vec2 relative) const {
  switch (p) {
    case Property::Move:
    case Property::Rotate: return Start(p) + relative;
    case Property::Scale: return Times(startScale_, relative);
    case Property::Fade: return {std::clamp(startOpacity_ * relative.x, 0.0f, 1.0f), 0};
  }
  return relative;
}

void UIAnimator::Apply(Property p, tn::Vec2 v) {
  tn::Transform& t = transform();
  switch (p) {
    case Property::Move:
      if (t.IsRect()) {
        t.rect().anchoredPosition = v;
      } else {
        // Keeps the depth, which a Vec2 does not carry.
        tn::Vec3 l = t.localPosition();
        t.SetLocalPosition({v.x, v.y, l.z});
      }
      return;
    case Property::Rotate: t.SetLocalRotation(v.x); return;
    case Property::Scale: t.SetLocalScale(tn::Vec3{v.x, v.y, t.localScale().z}); return;
    case Property::Fade: {
      // Fading needs a canvas group; an element that never fades does without one.
      auto* group = gameObject()->GetComponent<tn::CanvasGroup>();
      float alpha = std::clamp(v.x, 0.0f, 1.0f);
      if (!group && alpha == 1.0f) return;
      if (!group) group = gameObject()->AddComponent<tn::CanvasGroup>();
      group->alpha = alpha;
      return;
    }
  }
}

void UIAnimator::StopAll(UIAnimationType kind, bool resetToStart) {
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    if (it->kind != kind) {
      ++it;
      continue;
    }
    // Only properties with a track of this kind still in the list are reset; a finished track is
    // gone, and its property keeps its final value.
    if (resetToStart) Apply(it->property, Start(it->property));
    it = tracks_.erase(it);
  }
}

template <class T>
void UIAnimator::Play(Property p, UIAnimationType kind, const UIAnimationPart<T>& part) {
  if (!part.enabled) return;
  // Negative times become 0; with a zero duration the track completes at the first Update past its
  // delay.
  Track t{kind, p, {}, {}, {}, part.ease, std::max(0.0f, part.startDelay), std::max(0.0f, part.duration), 0,
          part.vibrato, part.elasticity};
  switch (kind) {
    case UIAnimationType::Show:
    case UIAnimationType::Hide:
    case UIAnimationType::Loop:
      t.from = Absolute(p, AsVec(part.from));
      t.to = Absolute(p, AsVec(part.to));
      break;
    case UIAnimationType::State:
      // Starting from where the element is avoids a jump when a state change interrupts another
      // animation.
      t.from = Current(p);
      t.to = Absolute(p, AsVec(part.to));
      break;
    case UIAnimationType::Punch:
      if (p == Property::Fade) return;  // opacity has no punch
      // Swinging around the start value rather than the current one keeps quick repeated clicks
      // from adding up.
      t.from = t.to = Start(p);
      // A scale punch is a share of the start scale: -0.12 with a start scale of 2 is -0.24. Move
      // and rotate take the value as a plain offset.
      t.punch = p == Property::Scale ? Times(startScale_, AsVec(part.to)) : AsVec(part.to);
      break;
  }
  // One animation per kind and property: a new one replaces the old.
  std::erase_if(tracks_, [&](const Track& o) { return o.kind == kind && o.property == p; });
  // Entry and exit animations hold their first value through the start delay.
  if (kind != UIAnimationType::State && kind != UIAnimationType::Punch) Apply(p, t.from);
  // Tracks of different kinds can drive the same property; Update writes in list order, so the
  // later one shows.
  tracks_.push_back(t);
}

void UIAnimator::PlayMove(const UIAnimation& a) { Play(Property::Move, a.animationType, a.move); }
void UIAnimator::PlayRotate(const UIAnimation& a) { Play(Property::Rotate, a.animationType, a.rotate); }
void UIAnimator::PlayScale(const UIAnimation& a) { Play(Property::Scale, a.animationType, a.scale); }
void UIAnimator::PlayFade(const UIAnimation& a) { Play(Property::Fade, a.animationType, a.fade); }

tn::Vec2 UIAnimator::Evaluate(const Track& t) const {
  float local = t.elapsed - t.delay;
  // Avoids dividing by zero; an instant track counts as complete.
  float progress = t.duration > 0 ? local / t.duration : 1.0f;
  if (t.kind == UIAnimationType::Loop) {
    // Back and forth until stopped.
    float cycle = std::fmod(std::max(0.0f, progress), 2.0f);
    // At 1.5 durations the cycle is 1.5, giving 0.5 on the way back.
    progress = cycle <= 1 ? cycle : 2 - cycle;
  }
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (t.kind == UIAnimationType::Punch) return t.from + t.punch * PunchCurve(progress, t.vibrato, t.elasticity);
  float e = tn::EaseValue(t.ease, progress);
  // Progress is clamped but the eased value is not, so a curve that rises above 1 carries the
  // element past its target.
  return t.from + (t.to - t.from) * e;
}

void UIAnimator::Update() {
  float dt = tn::Engine::Get().time().unscaledDeltaTime();
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    it->elapsed += dt;
    if (it->elapsed < it->delay) {
      ++it;
      continue;
    }
    Apply(it->property, Evaluate(*it));
    // Tested after the write, so a frame that runs past the end still puts the end value on the
    // element before the track goes.
    bool done = it->kind != UIAnimationType::Loop && it->elapsed >= it->delay + it->duration;
    it = done ? tracks_.erase(it) : it + 1;
  }
}
