#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"
#include "shell/KwUIViewBehavior.h"

class UIAnimator;

// A panel of the tile game's screens that shows and hides itself with an entry or
// exit animation and reports the start and the end of each. A hide-finished handler
// runs while the view is still active; the view is deactivated right after.
class KwUIView : public tn::Component {
 public:
  enum class VisibilityState { Visible = 0, NotVisible = 1, Hiding = 2, Showing = 3 };

  bool UseShowBehavior = false;
  KwUIViewBehavior ShowBehavior;
  bool UseHideBehavior = false;
  KwUIViewBehavior HideBehavior;
  VisibilityState m_visibility = VisibilityState::Visible;
  // Whether a show or hide sequence runs.
  bool m_showCoroutine = false;
  bool m_hideCoroutine = false;

  // Activates the view and plays its show animation (when it has one and is not
  // showing already).
  void ShowView();
  // Plays the hide animation and then deactivates the view; without a hide
  // behaviour it is deactivated at once, without events.
  void HideView();

  bool IsVisible() const { return m_visibility == VisibilityState::Visible; }
  bool IsHidden() const { return m_visibility == VisibilityState::NotVisible; }
  bool IsHiding() const { return m_visibility == VisibilityState::Hiding; }
  bool IsShowing() const { return m_visibility == VisibilityState::Showing; }

  void Start() override;
  void OnDisable() override;

 private:
  // Records the start values and copies the presets, once: the scene sets the fields
  // after adding the view, so this waits for the first frame or the first request.
  void EnsureInit();
  tn::Routine Sequence(bool show);
  UIAnimator* animator_ = nullptr;
};
