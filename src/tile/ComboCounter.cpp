/*
 * Tracks a running count and the time of the last match. OnMatch updates both through Next and
 * shows the label from a count of two; combo() checks the time again on reading, so an expired
 * count needs no reset.
 */
#include "tile/ComboCounter.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SnapshotRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "shell/kit/Widget.h"

namespace {
double Now() { return tn::Engine::Get().time().time(); }
}  // namespace

void ComboCounter::Awake() {
  instance = this;
  tn::SnapshotRegistry::Set("combo", [](nlohmann::json& game) {
    if (instance) game["combo"] = instance->combo();
  });
}

void ComboCounter::Start() {
  if (count_ < 2) Widget::SetShown(label.get(), false);
}

void ComboCounter::OnDestroy() {
  // A counter that is no longer the current instance must not clear its successor's registration.
  if (instance != this) return;
  instance = nullptr;
  tn::SnapshotRegistry::Remove("combo");
}

int ComboCounter::Next(int count, double last, double now) {
  // With a count of 2 and the last match at 10.0, a match at 12.5 gives 3 and one at 13.5 gives 1.
  if (count <= 0 || last < 0 || now - last > kWindow) return 1;
  return count + 1;
}

int ComboCounter::OnMatch() {
  const double now = Now();
  count_ = Next(count_, last_, now);
  last_ = now;
  if (count_ >= 2) ShowLabel();
  return count_;
}

int ComboCounter::combo() const {
  if (last_ < 0 || Now() - last_ > kWindow) return 0;
  return count_;
}

void ComboCounter::ShowLabel() {
  tn::GameObject* o = label.get();
  if (!o) return;
  Widget::SetText(o, "Combo x" + std::to_string(count_));
  // Grows from 66 at x2 to 98 at x6, then stays there.
  if (auto* text = o->GetComponent<tn::Text>()) text->fontSize = 66.0f + 8.0f * static_cast<float>(std::min(count_ - 2, 4));
  Widget::SetShown(o, true);
  tn::DOKill(o->transform());
  o->transform().SetLocalScale(1.0f);
  tn::DOPunchScale(o->transform(), {0.35f, 0.35f, 0}, 0.35f, 5, 0.6f);
  // Drops the hide planned by the previous match, which would cut this one short.
  CancelInvoke();
  tn::Ref<tn::GameObject> shown(o);
  Invoke(
      [shown] {
        if (shown) Widget::SetShown(shown.get(), false);
      },
      static_cast<float>(kWindow) - 0.8f);
}
