/*
 * Shows the rating prompt and acts on the player's answer. Opening activates the object, wires the
 * hide callback and starts a timed entrance. Closing hides the panel and leaves switching off the
 * object to that callback, whereas Like switches it off directly. The page address is fetched in
 * Awake, ahead of any tap on Like.
 */
#include "meta/menu/RatePopup.h"

#include "meta/common/NotificationPopup.h"
#include "meta/menu/MetaSettings.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/kit/Widget.h"

void RatePopup::Awake() {
  instance = this;
  rateLinkAndorid = MetaSettings::StorePageUrl();
  rateLinkIOS = MetaSettings::Current().rateLinkIOS;
}

void RatePopup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RatePopup::Start() { Wire(); }

void RatePopup::Wire() {
  // Start and OpenRatePopup both call this, in either order; the flag keeps it to one
  // subscription.
  if (wired_) return;
  wired_ = true;
  if (KwUIView* v = popup ? popup->GetComponent<KwUIView>() : nullptr)
    v->HideBehavior.onCallback_Completed.Subscribe([this] { gameObject()->SetActive(false); });
}

void RatePopup::OpenRatePopup() {
  gameObject()->SetActive(true);
  Wire();
  // Clears what an earlier showing left visible, including the lock raised by TouchClose, before
  // the entrance begins.
  for (tn::GameObject* o : {lockGroup.get(), popup.get(), btnClose.get(), btnLike.get()}) Widget::SetShown(o, false);
  StartRoutine(OpenSequence());
}

// The panel shows after 0.01 seconds, the close button at 0.4 and the like button at 0.5.
tn::Routine RatePopup::OpenSequence() {
  co_await tn::WaitRealtime(0.01f);
  Widget::ShowView(popup.get());
  co_await tn::WaitRealtime(0.39f);
  Widget::ShowView(btnClose.get());
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(btnLike.get());
}

void RatePopup::TouchClose() {
  Widget::SetShown(lockGroup.get(), true);
  Widget::HideView(popup.get());
}

void RatePopup::TouchLike() {
  // Rated only once the page is open: a player who never saw it is asked again.
  if (rateLinkAndorid.empty())
    NotificationPopup::Notify(kThanks);
  else if (MetaSettings::OpenPage(rateLinkAndorid))
    Config::SetRate();
  else
    NotificationPopup::Notify(kNoPage);
  gameObject()->SetActive(false);
}
