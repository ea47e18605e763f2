#pragma once
#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Sequence.h"

// The spin button: counts down to the next free spin, and wiggles for attention once
// the free spin is there. It always opens the wheel.
class SpinButtonManager : public tn::Component {
 public:
  // ---- Scene values ----
  // The button on the same object (carries a KwUIButton); looked up when created.
  tn::Ref<tn::GameObject> buttonSpin;
  // Target of the attention animation.
  tn::Ref<tn::GameObject> icon;
  // The countdown display: its object and its label (a Text), "hh:mm:ss".
  tn::Ref<tn::GameObject> countDownTimeGroup;
  tn::Ref<tn::GameObject> txtCountDown;
  // What a tap does (opens the wheel).
  std::function<void()> openSpinPopup;

  // ---- Run time ----
  tn::Sequence sequence_SpinButton;

  SpinButtonManager();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Redraws the button for the time of the last spin.
  void ShowSpinButton();
  // Starts the attention animation.
  void ShowSpinButtonAvaiable();
  void TouchSpin();
  // Whether the countdown is running.
  bool CountingDown() const { return countDownEnd_ > 0; }

 private:
  void StopAttention();
  void DrawCountDown();

  int64_t countDownEnd_ = 0;
  int64_t shownSeconds_ = -1;
  int subscription_ = -1;
  int clickToken_ = -1;
};
