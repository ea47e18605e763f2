#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

namespace tn {
class GameObject;
}

// Counts matches made in quick succession and shows "Combo xN" from the second one on,
// a step bigger and of a new colour for each further match up to a cap. The label
// stands in the band between the board's lowest tile and the bar, scaled down to fit
// it, so it never covers a resting tile or the bar (tiles flying to the bar pass over
// it: its canvas sorts under them). Decoration only: no score, star or coin depends on it.
class ComboCounter : public tn::Component {
 public:
  // The counter of the running "Play" scene, or null.
  static inline ComboCounter* instance = nullptr;
  // A match within this many seconds of the last one continues the combo.
  static constexpr double kWindow = 3.0;

  // The label showing the combo (an object carrying a Text, and an Image for its plate);
  // hidden while no combo runs.
  tn::Ref<tn::GameObject> label;
  // The plate picture of each step from x2 on; the last one holds for longer combos.
  std::vector<std::string> stepSprites;

  // How a combo count looks: its step (0 for x2, capped), font size and plate width.
  struct Look {
    int step;
    float fontSize;
    float width;
  };
  static Look LookOf(int combo);
  static constexpr int kSteps = 5;
  // The label's largest scale while it pops in, over its resting scale.
  static constexpr float kPopOvershoot = 1.1f;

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
  // Room kept between the label and the tiles above it or the bar below, in pixels.
  static constexpr float kMargin = 6;
  // Puts the label in the band under the board and returns its resting scale.
  float PlaceLabel();

  int count_ = 0;
  double last_ = -1;
};
TN_RESET_INSTANCE(ComboCounter);
