#pragma once
#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Sequence.h"

class CountDownTimeGroup;

// The spin button: counts down to the next free spin, and wiggles for attention once
// the free spin is there. It always opens the wheel.
class SpinButtonManager : public tn::Component {
 public:
  // ---- Scene values ----
  // The button on the same object (carries a KwUIButton); looked up when created.
  tn::Ref<tn::GameObject> buttonSpin;
  // Target of the attention animation.
  tn::Ref<tn::GameObject> icon;
  // The countdown until the next free spin.
  tn::Ref<CountDownTimeGroup> countDownTimeGroup;
  // What a tap does (opens the wheel).
  std::function<void()> openSpinPopup;

  // ---- Run time ----
  tn::Sequence sequence_SpinButton;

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
  tn::GameObject* CountDownObject() const;

  // The time stamp the countdown runs to; 0 while none runs.
  int64_t countDownEnd_ = 0;
  int subscription_ = -1;
};
