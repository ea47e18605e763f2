/*
 * Runs the reward popup from opening to collect. OpenRewardPopup stores the rewards, builds their
 * labels and starts ShowSequence, which reveals the panel, light, labels and collect button in
 * turn. TouchClose credits the stored list and starts HideSoon. When the panel has hidden, its
 * view's callback reaches HidePopup_Finished, which hands control on and deactivates the object.
 */
#include "meta/common/RewardPopup.h"

#include "meta/common/RewardItem.h"
#include "meta/common/RewardLabels.h"
#include "platform/tween/TransformTweens.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

namespace {

SoundManager* Sound() { return SoundManager::instance; }

}  // namespace

void RewardPopup::Awake() { instance = this; }

void RewardPopup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RewardPopup::Start() { Wire(); }

void RewardPopup::Wire() {
  // Both Start and OpenRewardPopup come here, in either order. A second subscription would run
  // HidePopup_Finished twice per close.
  if (wired_) return;
  wired_ = true;
  if (KwUIView* v = popup ? popup->GetComponent<KwUIView>() : nullptr)
    v->HideBehavior.onCallback_Completed.Subscribe([this] { HidePopup_Finished(); });
}

void RewardPopup::OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2) {
  listDatas = _listDatas;
  isShowCollectx2 = _isShowCollectx2;
  // The flag starts out true, so TouchClose credits nothing before the first opening.
  collected_ = false;
  gameObject()->SetActive(true);
  Wire();
  if (Sound()) Sound()->PlaySound_Reward();
  for (tn::GameObject* o : {lockGroup.get(), popup.get(), btnClose.get()}) Widget::SetShown(o, false);
  RewardLabels::Rebuild(contentReward.get(), listDatas, itemCoin, itemUndo, itemSuggest, itemShuffle);
  ShowCoinOnCollect();
  if (objLight) {
    tn::DOKill(objLight->transform());
    objLight->transform().SetLocalScale(0.0f);
  }
  // A sequence left from an earlier opening would show views at the wrong moments.
  StopAllRoutines();
  StartRoutine(ShowSequence());
}

// "Collect" carries a coin only when every prize is coins; else it stands alone, centred.
void RewardPopup::ShowCoinOnCollect() {
  // An empty list doesn't count as coins, and one booster among coins is enough to hide the icon.
  bool coins = !listDatas.empty();
  for (const ConfigItemShopData& d : listDatas) coins = coins && d.shopItemType == Config::SHOPITEM::COIN;
  tn::GameObject* icon = btnClose ? btnClose->Find("Icon") : nullptr;
  tn::GameObject* label = btnClose ? btnClose->Find("Label") : nullptr;
  if (!icon || !label) return;
  // The laid-out x is kept once, before the line below can overwrite it. With an x of 40, a mixed
  // prize moves the label to 0 and a later all-coin prize brings it back to 40.
  if (!labelX_) labelX_ = label->transform().rect().anchoredPosition.x;
  Widget::SetShown(icon, coins);
  label->transform().rect().anchoredPosition.x = coins ? *labelX_ : 0;
}

tn::Routine RewardPopup::ShowSequence() {
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(popup.get());
  co_await tn::WaitRealtime(0.1f);
  if (objLight) tn::DOScale(objLight->transform(), 1.0f, 0.3f).SetEase(tn::Ease::OutBack);
  co_await tn::WaitRealtime(0.4f);
  // The 0.4 s wait outlasts the 0.3 s growth, so the light turns at full size.
  RewardLabels::TurnLight(objLight.get());
  if (contentReward) {
    for (tn::GameObject* label : contentReward->children()) {
      auto* item = label->destroyed() ? nullptr : label->GetComponent<RewardItem>();
      if (!item) continue;
      if (Sound()) Sound()->PlaySound_WinStarPop();
      item->ShowView();
    }
  }
  co_await tn::WaitRealtime(0.4f);
  // The collect button comes last, about 0.1 + 0.1 + 0.4 + 0.4 = 1.0 s after opening.
  Widget::ShowView(btnClose.get());
}

void RewardPopup::TouchClose() {
  // One collect per opening, however often the button is tapped while the panel leaves.
  if (collected_) return;
  collected_ = true;
  if (Sound()) Sound()->PlaySound_Cash();
  RewardLabels::Credit(listDatas);
  // A spin's prize kept for a stopped run is credited now, in the same save.
  Config::DropSpinPrize();
  Widget::SetShown(lockGroup.get(), true);
  // Comes after Credit, so that it works with the new booster counts.
  if (GamePlayManager::instance) GamePlayManager::instance->SetUpdate_CountItem();
  // A reveal still in progress must not go on showing views while the panel leaves.
  StopAllRoutines();
  StartRoutine(HideSoon());
}

tn::Routine RewardPopup::HideSoon() {
  co_await tn::WaitRealtime(0.1f);
  Widget::HideView(popup.get());
}

void RewardPopup::HidePopup_Finished() {
  // The light's turn has no end of its own.
  if (objLight) tn::DOKill(objLight->transform());
  // Just one of the three branches carries on: the callback if set, else the Play scene's manager,
  // else the game state is set directly.
  if (onFinished)
    onFinished();
  else if (GamePlayManager::instance)
    GamePlayManager::instance->SetRewardPpopup_Finished();
  else
    Config::gameState = Config::GAME_STATE::PLAYING;
  gameObject()->SetActive(false);
}
