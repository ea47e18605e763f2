#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "shell/UIAnimation.h"

// The UI animation facility of one element: records the element's start position,
// rotation, scale and opacity (its canvas group's alpha) when it is created and plays
// animation parts relative to them, on real time (the UI keeps moving while the game
// clock is paused).
class UIAnimator : public tn::Component {
 public:
  // The animator of an object, added (and its start values recorded) on first use.
  static UIAnimator* Of(tn::GameObject* object);

  // Start values, recorded on creation.
  tn::Vec2 startPosition() const { return startPosition_; }
  float startRotation() const { return startRotation_; }
  tn::Vec2 startScale() const { return startScale_; }
  float startOpacity() const { return startOpacity_; }

  // Current values of the element (position: anchored position of a UI object, else
  // local x, y).
  tn::Vec2 position() const;
  float rotation() const;
  tn::Vec2 scale() const;
  float opacity() const;

  void ResetPosition();
  void ResetRotation();
  void ResetScale();
  void ResetOpacity();
  void ResetToStartValues();

  // Stops the running animations of one kind, optionally putting the element back
  // to its start values.
  void StopAll(UIAnimationType kind, bool resetToStart);
  // Plays every part of a description in its own kind's way: show, hide and loop
  // from `from` to `to`, punch out and back, state to `to`. A disabled part plays
  // nothing.
  void PlayMove(const UIAnimation& a);
  void PlayRotate(const UIAnimation& a);
  void PlayScale(const UIAnimation& a);
  void PlayFade(const UIAnimation& a);
  // Running animations (all kinds).
  int RunningCount() const { return static_cast<int>(tracks_.size()); }

  void Awake() override;
  void Update() override;

 private:
  enum class Property { Move, Rotate, Scale, Fade };
  struct Track {
    UIAnimationType kind;
    Property property;
    tn::Vec2 from, to;  // absolute values; rotate and fade use x
    tn::Vec2 punch;     // punch amplitude (absolute offset)
    tn::Ease ease;
    float delay, duration, elapsed = 0;
    int vibrato;
    float elasticity;
  };
  template <class T>
  void Play(Property p, UIAnimationType kind, const UIAnimationPart<T>& part);
  tn::Vec2 Current(Property p) const;
  tn::Vec2 Start(Property p) const;
  // The absolute value of a relative one.
  tn::Vec2 Absolute(Property p, tn::Vec2 relative) const;
  void Apply(Property p, tn::Vec2 v);
  // Value of a track at its own time.
  tn::Vec2 Evaluate(const Track& t) const;

  tn::Vec2 startPosition_{};
  float startRotation_ = 0;
  tn::Vec2 startScale_{1, 1};
  float startOpacity_ = 1;
  std::vector<Track> tracks_;
};
