/*
 * Shows a dot while the coin balance covers a room's next task, and a one-time pointing hand.
 * Refresh asks affordableRoom and keeps the answer in room_; Update runs it again only when the
 * balance has changed. Both callbacks must be set before Start, which tests for the hand just
 * once.
 */
#include "room/menu/RoomsDot.h"

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "shell/Config.h"
#include "tile/PlayWidgets.h"

void RoomsDot::Awake() { instance = this; }

void RoomsDot::OnDestroy() {
  // A newer dot may already have taken over instance.
  if (instance == this) instance = nullptr;
}

void RoomsDot::Start() {
  Refresh();
  if (tn::GameObject* d = dot.get())
    dotPulse_ = tn::DOScale(d->transform(), 1.18f, 0.55f).SetEase(tn::Ease::InOutSine).SetLoops(-1, tn::LoopType::Yoyo);
  // The hand points once ever: the first visit on which the cleaning is affordable.
  tn::PreferenceStore& prefs = tn::Engine::Get().prefs();
  if (prefs.GetInt(kHandKey, 0) == 1 || !handParent) return;
  // Returning before the key is written leaves the hand for a later Start.
  if (!firstTaskAffordable || !firstTaskAffordable(Config::currCoin)) return;
  prefs.SetInt(kHandKey, 1);
  hand_ = PlayWidgets::CreateHand("HandGuide", handParent.get(), &handPulse_);
  hand_->transform().rect().anchoredPosition = handAt;
  hand_->transform().rect().sizeDelta = {190, 190};
}

void RoomsDot::Update() {
  if (Config::currCoin != seenCoins_) Refresh();
}

void RoomsDot::Hold(bool held) {
  for (tn::Tween* t : {&dotPulse_, &handPulse_}) {
    if (held)
      t->Pause();
    else
      t->Play();
  }
}

void RoomsDot::Refresh() {
  seenCoins_ = Config::currCoin;
  room_ = affordableRoom ? affordableRoom(Config::currCoin) : -1;
  if (tn::GameObject* d = dot.get()) d->SetActive(room_ >= 0);
}
