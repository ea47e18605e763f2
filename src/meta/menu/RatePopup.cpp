#include "meta/menu/RatePopup.h"

#include "meta/menu/MetaSettings.h"
#include "meta/common/PopupWidgets.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "tile/PlayWidgets.h"

RatePopup::RatePopup() {
  Bind("OpenRatePopup", [this] { OpenRatePopup(); });
  Bind("TouchClose", [this] { TouchClose(); });
  Bind("TouchLike", [this] { TouchLike(); });
}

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
  if (wired_) return;
  wired_ = true;
  PlayWidgets::OnClick(btnClose.get(), [this] { TouchClose(); });
  PlayWidgets::OnClick(btnLike.get(), [this] { TouchLike(); });
  if (KwUIView* v = popup ? popup->GetComponent<KwUIView>() : nullptr)
    v->HideBehavior.onCallback_Completed.Subscribe([this] { gameObject()->SetActive(false); });
}

void RatePopup::OpenRatePopup() {
  gameObject()->SetActive(true);
  Wire();
  for (tn::GameObject* o : {lockGroup.get(), popup.get(), btnClose.get(), btnLike.get()}) PlayWidgets::SetShown(o, false);
  StartRoutine(OpenSequence());
}

tn::Routine RatePopup::OpenSequence() {
  co_await tn::WaitRealtime(0.01f);
  PlayWidgets::ShowView(popup.get());
  co_await tn::WaitRealtime(0.39f);
  PlayWidgets::ShowView(btnClose.get());
  co_await tn::WaitRealtime(0.1f);
  PlayWidgets::ShowView(btnLike.get());
}

void RatePopup::TouchClose() {
  PlayWidgets::SetShown(lockGroup.get(), true);
  PopupWidgets::HideView(popup.get());
}

void RatePopup::TouchLike() {
  // Stored first: the flag holds even when no browser can open the page.
  Config::SetRate();
  MetaSettings::OpenPage(rateLinkAndorid);
  gameObject()->SetActive(false);
}
