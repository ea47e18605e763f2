/*
 * Runs a reward chest from opening to closing. OpenChestPopup rolls the rewards, resets the views
 * and starts ShowSequence, a timed routine that brings in the chest, the rewards and then the two
 * buttons. Watching an ad leads to Complete, which pays, or to Fail, which lets the player try
 * again; TouchClose gives the rewards up. Both ways out hide the popup view, and its completed
 * callback ends in HidePopup_Finished, which tells the running game and switches the object off.
 * The flag credited_ is shared by these paths and allows one payment per opening.
 */
#include "meta/chest/ChestPopup.h"

#include "ads/MobAdsNetwork.h"
#include "meta/common/RewardItem.h"
#include "meta/common/RewardLabels.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/ParticleEmitter.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

namespace {

SoundManager* Sound() { return SoundManager::instance; }

// The Play scene's controller, when it is there and running.
GamePlayManager* RunningGame() {
  GamePlayManager* g = GamePlayManager::instance;
  return g && g->enabled() && g->gameObject()->activeInHierarchy() ? g : nullptr;
}

constexpr tn::Vec2 kChestStart{390, -173};
constexpr tn::Vec2 kChestLanding{0, -338};

}  // namespace

void ChestPopup::Awake() { instance = this; }

void ChestPopup::OnDestroy() {
  // Another popup may have taken over instance by now; its pointer must not be cleared.
  if (instance == this) instance = nullptr;
}

void ChestPopup::Start() { Wire(); }

// Called from both Start and OpenChestPopup, whichever comes first; wired_ keeps the callback from
// being subscribed twice. The popup reference has to be set by the first call, since later ones
// return at once.
void ChestPopup::Wire() {
  if (wired_) return;
  wired_ = true;
  if (KwUIView* v = popup ? popup->GetComponent<KwUIView>() : nullptr)
    v->HideBehavior.onCallback_Completed.Subscribe([this] { HidePopup_Finished(); });
}

std::vector<ConfigItemShopData> ChestPopup::RollRewards(bool isFullStar) {
  tn::Random& random = tn::Engine::Get().random();
  std::vector<ConfigItemShopData> out;
  out.push_back({Config::SHOPITEM::COIN, random.Range(50, 100), 0});
  // A roll of 0 adds no entry, so the list has no empty rewards. With a full star the lower bound
  // for SUGGEST is 1, which guarantees that entry.
  auto maybe = [&](Config::SHOPITEM type, int lo, int hi) {
    int n = random.Range(lo, hi);
    if (n >= 1) out.push_back({type, n, 0});
  };
  maybe(Config::SHOPITEM::UNDO, 0, 2);
  if (isFullStar)
    maybe(Config::SHOPITEM::SUGGEST, 1, 3);
  else
    maybe(Config::SHOPITEM::SUGGEST, 0, 2);
  maybe(Config::SHOPITEM::SHUFFLE, 0, 2);
  return out;
}

void ChestPopup::OpenChestPopup(bool isFullStar) {
  // A chest holds only its own rewards: what a forfeited chest held is not paid later.
  listDatas = RollRewards(isFullStar);
  // Cleared for each opening, because both paying and closing leave it set.
  credited_ = false;
  gameObject()->SetActive(true);
  Wire();
  BuildViews();
}

void ChestPopup::BuildViews() {
  if (Sound()) Sound()->PlaySound_Popup();
  for (tn::GameObject* o : {lockGroup.get(), popup.get(), btnWatchAds.get(), btnClose.get()})
    Widget::SetShown(o, false);
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  Widget::SetInteractable(btnWatchAds.get(), ads && ads->IsRewardedAdReady());
  RewardLabels::Rebuild(contentReward.get(), listDatas, itemCoin, itemUndo, itemSuggest, itemShuffle);
  for (tn::GameObject* o : {objLight.get(), objChest.get(), objChest2.get()}) {
    if (!o) continue;
    // Tweens left from an earlier opening would go on changing the scale, so they are killed
    // before it is set to 0.
    tn::DOKill(o->transform());
    o->transform().SetLocalScale(0.0f);
  }
  if (objChest2) objChest2->transform().rect().anchoredPosition = kChestStart;
  // A sequence still waiting from an earlier opening would show its buttons too early in this one.
  StopAllRoutines();
  StartRoutine(ShowSequence());
}

void ChestPopup::PlayFx(tn::GameObject* fx) {
  if (!fx) return;
  fx->SetActive(true);
  if (auto* e = fx->GetComponent<tn::ParticleEmitter>()) e->Play();
}

// The waits add up to 3.5 s before the ad button shows (0.5 + 2.1 + 0.1 + 0.4 + 0.4) and 6.5 s
// before the close button. Objects are fetched from their references again after a wait, as they
// may be gone by then.
tn::Routine ChestPopup::ShowSequence() {
  if (tn::GameObject* chest = objChest2.get()) {
    chest->SetActive(true);
    chest->transform().SetLocalScale(0.35f);
    tn::DOAnchorPos(chest->transform(), kChestLanding, 0.3f).SetEase(tn::Ease::OutQuad);
    tn::DOScale(chest->transform(), 1.0f, 0.3f).SetEase(tn::Ease::OutBack);
  }
  co_await tn::WaitRealtime(0.5f);
  if (tn::GameObject* chest = objChest2.get()) {
    tn::DOPunchPosition(chest->transform(), {10, 10, 10}, 2, 10, 3).SetEase(tn::Ease::InQuart);
    tn::DOPunchRotation(chest->transform(), {0, 0, 20}, 2, 10, 3).SetEase(tn::Ease::InQuart);
  }
  co_await tn::WaitRealtime(2.1f);
  Widget::ShowView(popup.get());
  co_await tn::WaitRealtime(0.1f);
  Widget::SetShown(objChest2.get(), false);
  PlayFx(fx1.get());
  PlayFx(fx2.get());
  if (Sound()) Sound()->PlaySound_PhaoGiay();
  for (tn::GameObject* o : {objLight.get(), objChest.get()})
    if (o) tn::DOScale(o->transform(), 1.0f, 0.3f).SetEase(tn::Ease::OutBack);
  co_await tn::WaitRealtime(0.4f);
  RewardLabels::TurnLight(objLight.get());
  PlayFx(fx3.get());
  if (contentReward) {
    for (tn::GameObject* label : contentReward->children()) {
      auto* item = label->destroyed() ? nullptr : label->GetComponent<RewardItem>();
      if (item) item->ShowView();
    }
  }
  co_await tn::WaitRealtime(0.4f);
  Widget::ShowView(btnWatchAds.get());
  co_await tn::WaitRealtime(3.0f);
  Widget::ShowView(btnClose.get());
}

// The lock group stays up while the ad runs; Fail takes it down again. Having no ad network counts
// as a failure.
void ChestPopup::TouchWatchAds() {
  if (credited_) return;
  Widget::SetShown(lockGroup.get(), true);
  if (!MobAdsNetwork::instance) {
    Fail();
    return;
  }
  // The ad may report after the popup is destroyed; the callbacks check this reference before they
  // use it.
  tn::Ref<ChestPopup> self(this);
  MobAdsNetwork::instance->ShowRewardedAd([self] { if (self) self->Complete(); },
                                          [self] { if (self) self->Fail(); });
}

void ChestPopup::Complete() {
  Widget::SetShown(lockGroup.get(), false);
  // One payment per chest, whatever the ad network reports twice.
  if (credited_) return;
  credited_ = true;
  if (Sound()) Sound()->PlaySound_Cash();
  RewardLabels::Credit(listDatas);
  Widget::SetShown(lockGroup.get(), true);
  Widget::HideView(popup.get());
  // Comes after Credit, so that the game's item counts are refreshed with the rewards included.
  if (GamePlayManager* g = RunningGame()) g->SetUpdate_CountItem();
}

void ChestPopup::Fail() { Widget::SetShown(lockGroup.get(), false); }

void ChestPopup::TouchClose() {
  // Marks the chest as settled without paying, so an ad result that arrives late credits nothing.
  credited_ = true;
  Widget::SetShown(lockGroup.get(), true);
  Widget::HideView(popup.get());
}

void ChestPopup::HidePopup_Finished() {
  // The game is told once the hide has completed, not when the button is tapped.
  if (GamePlayManager* g = RunningGame()) g->CloseChestPopup();
  for (tn::GameObject* fx : {fx1.get(), fx2.get(), fx3.get()}) Widget::SetShown(fx, false);
  if (objLight) tn::DOKill(objLight->transform());
  gameObject()->SetActive(false);
}
