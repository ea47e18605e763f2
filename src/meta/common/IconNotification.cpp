/*
 * Builds one endless sequence on the icon's scale, a punch followed by throbs, and keeps its
 * handle so that a restart or the icon's destruction can stop it.
 */
#include "meta/common/IconNotification.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

void IconNotification::Awake() {
  iconNotify = gameObject()->GetComponent<tn::Image>();
}

void IconNotification::Start() {
  if (showOnStart) ShowAnimation();
}

void IconNotification::OnDestroy() { _sequence.Kill(); }

void IconNotification::ShowAnimation() {
  _sequence.Kill();
  tn::Random& random = tn::Engine::Get().random();
  // The random values are drawn once per call, so every loop repeats the same timing until
  // ShowAnimation runs again.
  const float d = random.Range(0.2f, 2.0f);
  const float p = random.Range(1.0f, 1.5f);
  const int throbs = random.Range(3, 6);  // 3 to 5
  tn::Transform& t = transform();
  _sequence = tn::Sequence::Create();
  _sequence.Insert(d, tn::DOPunchScale(t, {0.2f, 0.2f, 0.2f}, p, 10, 2).SetRelative());
  // The throbs start as the punch ends: with d = 1.0 and p = 1.2, at 2.2 s.
  _sequence.Insert(d + p, tn::DOScale(t, tn::Vec3{0.2f, 0.2f, 0.2f}, 0.2f)
                              .SetRelative()
                              .SetEase(tn::Ease::Linear)
                              .SetLoops(throbs, tn::LoopType::Yoyo));
  _sequence.SetLoops(-1, tn::LoopType::Restart).SetTarget(gameObject());
}
