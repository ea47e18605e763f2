#pragma once

namespace tn {

// Easing curves for tweens; each maps progress 0..1 to an eased 0..1 (back and elastic
// curves overshoot on the way).
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

// The eased value of progress t (clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace tn
