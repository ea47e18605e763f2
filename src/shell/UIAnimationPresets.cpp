/*
 * Builds each preset afresh and returns it by value, so a caller may change its copy freely.
 * Preset sets the name and kind with every part disabled, and Part fills in and enables the ones
 * in use. UIAnimator reads the values relative to the element's start values, so 1 means the start
 * scale or opacity and {0, 0} the start position.
 */
#include "shell/UIAnimationPresets.h"

namespace {

UIAnimationData Preset(const char* name, UIAnimationType kind) {
  UIAnimationData d;
  d.name = name;
  d.Animation.animationType = kind;
  return d;
}

// T is deduced from both end values, so they must have the same type: 0.0f with 1.0f, not 0 with
// 1.0f.
template <class T>
UIAnimationPart<T> Part(T from, T to, tn::Ease ease, float duration, float delay = 0) {
  UIAnimationPart<T> p;
  p.enabled = true;
  p.from = from;
  p.to = to;
  p.ease = ease;
  p.duration = duration;
  p.startDelay = delay;
  return p;
}

}  // namespace

UIAnimationData UIAnimationPresets::PopupShow() {
  UIAnimationData d = Preset("PopupShow", UIAnimationType::Show);
  d.Animation.scale = Part(tn::Vec2{0.6f, 0.6f}, tn::Vec2{1, 1}, tn::Ease::OutBack, 0.35f);
  // Fully opaque at 0.2 s while the scale runs on to 0.35 s, which is the TotalDuration.
  d.Animation.fade = Part(0.0f, 1.0f, tn::Ease::OutQuad, 0.2f);
  return d;
}

UIAnimationData UIAnimationPresets::PopupHide() {
  UIAnimationData d = Preset("PopupHide", UIAnimationType::Hide);
  // InBack first pulls the other way, so the popup swells slightly before it shrinks.
  d.Animation.scale = Part(tn::Vec2{1, 1}, tn::Vec2{0.6f, 0.6f}, tn::Ease::InBack, 0.25f);
  d.Animation.fade = Part(1.0f, 0.0f, tn::Ease::InQuad, 0.25f);
  return d;
}

UIAnimationData UIAnimationPresets::FadeShow() {
  UIAnimationData d = Preset("FadeShow", UIAnimationType::Show);
  d.Animation.fade = Part(0.0f, 1.0f, tn::Ease::Linear, 0.3f);
  return d;
}

UIAnimationData UIAnimationPresets::FadeHide() {
  UIAnimationData d = Preset("FadeHide", UIAnimationType::Hide);
  d.Animation.fade = Part(1.0f, 0.0f, tn::Ease::Linear, 0.3f);
  return d;
}

UIAnimationData UIAnimationPresets::SlideInFromBottom() {
  UIAnimationData d = Preset("SlideInFromBottom", UIAnimationType::Show);
  d.Animation.move = Part(tn::Vec2{0, -2000}, tn::Vec2{0, 0}, tn::Ease::OutQuart, 0.45f);
  return d;
}

UIAnimationData UIAnimationPresets::SlideOutToBottom() {
  UIAnimationData d = Preset("SlideOutToBottom", UIAnimationType::Hide);
  d.Animation.move = Part(tn::Vec2{0, 0}, tn::Vec2{0, -2000}, tn::Ease::InQuart, 0.35f);
  return d;
}

UIAnimationData UIAnimationPresets::DropIn() {
  UIAnimationData d = Preset("DropIn", UIAnimationType::Show);
  d.Animation.move = Part(tn::Vec2{0, 160}, tn::Vec2{0, 0}, tn::Ease::OutBack, 0.4f);
  d.Animation.fade = Part(0.0f, 1.0f, tn::Ease::OutQuad, 0.25f);
  return d;
}

UIAnimationData UIAnimationPresets::RiseIn() {
  UIAnimationData d = Preset("RiseIn", UIAnimationType::Show);
  d.Animation.move = Part(tn::Vec2{0, -420}, tn::Vec2{0, 0}, tn::Ease::OutQuart, 0.45f);
  return d;
}

UIAnimationData UIAnimationPresets::ButtonPunch() {
  UIAnimationData d = Preset("ButtonPunch", UIAnimationType::Punch);
  // A punch reads only the second value, as the size of the swing. With vibrato 3 and a start
  // scale of 1, the button shrinks to about 0.9, grows to about 1.04 and shrinks once more,
  // weaker.
  d.Animation.scale = Part(tn::Vec2{0, 0}, tn::Vec2{-0.12f, -0.12f}, tn::Ease::Linear, 0.2f);
  d.Animation.scale.vibrato = 3;
  d.Animation.scale.elasticity = 0.6f;
  return d;
}

UIAnimationData UIAnimationPresets::ButtonPress() {
  UIAnimationData d = Preset("ButtonPress", UIAnimationType::State);
  // A state animation starts from the current scale, so the first value is not read.
  d.Animation.scale = Part(tn::Vec2{1, 1}, tn::Vec2{0.92f, 0.92f}, tn::Ease::OutQuad, 0.1f);
  return d;
}

// With no part enabled, TotalDuration is 0 and UIAnimator starts no track.
UIAnimationData UIAnimationPresets::None() { return Preset("None", UIAnimationType::Show); }
