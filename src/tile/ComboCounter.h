#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

namespace tn {
class GameObject;
}

// Counts matches made in quick succession and shows "Combo xN" over the bar from the
// second one on. Decoration only: no score, star or coin depends on it.
class ComboCounter : public tn::Component {
 public:
  // The counter of the running "Play" scene, or null.
  static inline ComboCounter* instance = nullptr;
  // A match within this many seconds of the last one continues the combo.
  static constexpr double kWindow = 3.0;

  // The label showing the combo (an object carrying a Text); hidden while no combo runs.
  tn::Ref<tn::GameObject> label;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A match was made now: returns the combo count (1 for a match that starts one).
  int OnMatch();
  // The current combo count, 0 before the first match or once the combo has run out.
  int combo() const;
  // The count after a match at `now` when the last one was at `last` with count `count`.
  static int Next(int count, double last, double now);

 private:
  void ShowLabel();

  int count_ = 0;
  double last_ = -1;
};
TN_RESET_INSTANCE(ComboCounter);
