/*
 * Gives one booster for a watched video. Opening clears isSuccess and prepares the reward,
 * WatchVideo requests the ad, and its success credits the reward and hides the panel.
 * HidePopup_Finished serves both ways out, rewarded or simply closed, and uses isSuccess to tell
 * them apart.
 */
#include "meta/shop/FreeItemPopup.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "meta/common/NotificationPopup.h"
#include "platform/ui/Text.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

void FreeItemPopup::Awake() { instance = this; }

void FreeItemPopup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void FreeItemPopup::Start() {
  if (wired_) return;
  wired_ = true;
  if (auto* view = popup ? popup->GetComponent<KwUIView>() : nullptr)
    view->HideBehavior.onCallback_Completed.Subscribe([this] { HidePopup_Finished(); });
}

void FreeItemPopup::OpenFreeItemPopup(Config::ITEMHELP_TYPE itemType) {
  isSuccess = false;
  // Clears what an earlier opening left in the shared offer before the type and count are set.
  configItemShop = {};
  configItemShop.shopItemType = Config::ConvertItemHelpTypeToShopItem(itemType);
  configItemShop.countItem = 1;
  ShowIcon(configItemShop.shopItemType);
  if (txtCount) txtCount->text = std::to_string(configItemShop.countItem);
  OpenStaged();
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  Widget::SetInteractable(btnWatchAds.get(), ads && ads->IsRewardedAdReady());
}

// Only raises the blocker; WatchVideo makes the request and lowers the blocker again if no video
// is ready or it fails.
void FreeItemPopup::TouchWatchAds() { Block(true); }

void FreeItemPopup::TouchClose() {
  Block(true);
  HidePanel();
}

void FreeItemPopup::WatchVideo() {
  Block(true);
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  if (ads && ads->IsRewardedAdReady()) {
    // The callbacks hold a Ref and test it, since the popup may be gone when the video ends.
    tn::Ref<FreeItemPopup> self(this);
    ads->ShowRewardedAd([self] { if (self) self->WatchAds_Finished(); },
                        [self] {
                          if (!self) return;
                          self->Block(false);
                          NotificationPopup::Notify("Claim Reward Fail!");
                        });
    return;
  }
  Block(false);
  NotificationPopup::Notify("No Video Available!");
}

void FreeItemPopup::WatchAds_Finished() {
  // One reward per opening, however many successes arrive.
  if (isSuccess) return;
  if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
  // Set before the panel hides, because HidePopup_Finished reads it to decide whether to call
  // SetFreeItem_Success before play goes on.
  isSuccess = true;
  Config::BuySucces_ItemShop(configItemShop);
  Widget::SetInteractable(btnWatchAds.get(), true);
  Block(true);
  HidePanel();
}

void FreeItemPopup::HidePopup_Finished() {
  if (isSuccess && GamePlayManager::instance) GamePlayManager::instance->SetFreeItem_Success();
  if (GamePlayManager::instance) GamePlayManager::instance->SetUnPause();
  gameObject()->SetActive(false);
}
