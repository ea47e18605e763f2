/*
 * Switches the spin button between a countdown and an attention animation, depending on when the
 * next free spin comes. ShowSpinButton makes that choice; it runs at start, on the countdown's
 * callback, when the time of the last spin changes, and from Update once the clock reaches the
 * end. Both states share the icon and countDownEnd_, so each redraw first resets what the other
 * may have left.
 */
#include "meta/spin/SpinButtonManager.h"

#include "meta/shop/CountDownTimeGroup.h"
#include "meta/spin/SpinPopup.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "shell/Config.h"
#include "shell/KwUIButton.h"
#include "shell/kit/Widget.h"

void SpinButtonManager::Awake() {
  // A button set in the scene is kept; otherwise this object serves, provided it carries a
  // KwUIButton.
  if (!buttonSpin && gameObject()->GetComponent<KwUIButton>()) buttonSpin = tn::Ref<tn::GameObject>(gameObject());
}

void SpinButtonManager::Start() {
  if (countDownTimeGroup) countDownTimeGroup->InitCallBack([this](Config::COUNTDOWN_TIME_TYPE) { ShowSpinButton(); });
  subscription_ = Config::OnChangeSpin_LastTime.Subscribe([this] { ShowSpinButton(); });
  ShowSpinButton();
}

void SpinButtonManager::OnDestroy() {
  // The handler captures this object, so it must be gone before the object is.
  Config::OnChangeSpin_LastTime.Unsubscribe(subscription_);
  sequence_SpinButton.Kill();
}

void SpinButtonManager::TouchSpin() {
  if (openSpinPopup)
    openSpinPopup();
  else if (SpinPopup::instance)
    SpinPopup::instance->OpenSpinPopup();
}

void SpinButtonManager::ShowSpinButton() {
  if (icon)
    if (auto* img = icon->GetComponent<tn::Image>()) img->color = tn::Color::White();
  Widget::SetShown(CountDownObject(), false);
  // The button stays usable during the countdown too, since the wheel it opens also sells spins
  // for coins.
  Widget::SetInteractable(buttonSpin.get(), true);
  countDownEnd_ = 0;
  int64_t end = SpinPopup::NextFreeSpinTime();
  int64_t now = Config::GetTimeStamp();
  if (end > now) {
    StopAttention();
    Widget::SetShown(CountDownObject(), true);
    countDownEnd_ = end;
    if (countDownTimeGroup) {
      // The subtraction is done in integers first; a large time stamp cast to float on its own
      // would be rounded.
      countDownTimeGroup->InitCountDownTimeGroup(static_cast<float>(end - now));
      countDownTimeGroup->StartCountDownTime();
    }
    return;
  }
  ShowSpinButtonAvaiable();
}

tn::GameObject* SpinButtonManager::CountDownObject() const {
  return countDownTimeGroup ? countDownTimeGroup->gameObject() : nullptr;
}

void SpinButtonManager::Update() {
  // The countdown runs on frame time; the clock also ends it, so a game that was
  // suspended for hours does not keep counting what has already passed.
  if (CountingDown() && countDownEnd_ <= Config::GetTimeStamp()) ShowSpinButton();
}

void SpinButtonManager::StopAttention() {
  // Stopping the loop midway can leave the icon scaled or tilted, so both are put back to rest.
  sequence_SpinButton.Kill();
  if (!icon) return;
  tn::Transform& t = icon->transform();
  t.SetLocalScale(1.0f);
  t.SetLocalRotation(0);
}

void SpinButtonManager::ShowSpinButtonAvaiable() {
  // Ends an earlier loop first, so repeated redraws never run two animations on one icon.
  StopAttention();
  if (!icon) return;
  tn::Random& random = tn::Engine::Get().random();
  tn::Transform& t = icon->transform();
  auto span = [&random](float lo, float hi) { return random.Range(lo, hi); };
  sequence_SpinButton = tn::Sequence::Create();
  // The three punches start together but draw their own lengths of 1 to 2 s, so they end at
  // different moments.
  sequence_SpinButton.Insert(0, tn::DOPunchPosition(t, {5, 5, 0.1f}, span(1, 2), 5, 1).SetEase(tn::Ease::InBounce));
  sequence_SpinButton.Insert(0, tn::DOPunchRotation(t, {0, 0, 10}, span(1, 2), 5, 1).SetEase(tn::Ease::InOutBack));
  sequence_SpinButton.Insert(0, tn::DOPunchScale(t, {0.1f, 0.1f, 0.1f}, span(1, 2), 5, 1).SetEase(tn::Ease::InBounce));
  // The upper bound is exclusive, so this gives 2 or 3 legs; with 2 the icon grows to 1.1 and
  // comes back.
  int pulses = random.Range(2, 4);
  sequence_SpinButton.Insert(
      2.0f, tn::DOScale(t, 1.1f, span(0.5f, 1)).SetEase(tn::Ease::Linear).SetLoops(pulses, tn::LoopType::Yoyo));
  // Repeats without end until StopAttention or OnDestroy kills it.
  sequence_SpinButton.SetLoops(-1, tn::LoopType::Yoyo).SetTarget(icon.get());
}
