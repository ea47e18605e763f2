/*
 * Pays the entry's reward after each rewarded video, as long as videos are left for the day.
 * Enabling the entry refills the count on a new day, and a tap raises the input lock and asks for
 * a video, whose ending calls Complete or Fail to lift the lock. The count is kept in Config, and
 * ShowCount redraws label and button from it.
 */
#include "meta/shop/ItemShop_VideoCoin.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "meta/common/NotificationPopup.h"
#include "meta/shop/ShopButton.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

void ItemShop_VideoCoin::OnEnable() {
  if (Config::CheckDaily_VideoCoin()) {
    Config::SetDaily_VideoCoin();
    Config::SetDaily_VideoCoin_Count(Config::DAILY_VIDEOCOIN_MAX);
  }
  ShowCount();
}

void ItemShop_VideoCoin::Start() {
  if (txtCounItem) txtCounItem->text = "x" + std::to_string(itemShopData.countItem);
}

void ItemShop_VideoCoin::ShowCount() {
  const int n = Config::GetDaily_VideoCoin_Count();
  if (txtCountVideo) txtCountVideo->text = n >= 1 ? std::to_string(n) : "0";
  ShopButton::SetOffered(btnBuy.get(), n >= 1);
}

void ItemShop_VideoCoin::TouchBuy() {
  // Nothing left today (a tap while the button is off).
  if (Config::GetDaily_VideoCoin_Count() < 1) return;
  Widget::SetShown(lockGroup.get(), true);
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  if (ads && ads->IsRewardedAdReady()) {
    // The callbacks hold a Ref and test it before use, because the video can end after this method
    // has returned.
    tn::Ref<ItemShop_VideoCoin> self(this);
    ads->ShowRewardedAd([self] { if (self) self->Complete(); }, [self] { if (self) self->Fail(); });
    return;
  }
  Widget::SetShown(lockGroup.get(), false);
  NotificationPopup::Notify("No Video Available!");
}

void ItemShop_VideoCoin::Complete() {
  Widget::SetShown(lockGroup.get(), false);
  if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
  Config::SetDaily_VideoCoin_AddCount();
  Config::BuySucces_ItemShop(itemShopData);
  // Runs last because it reads the count back from Config, after this video has been booked.
  ShowCount();
}

void ItemShop_VideoCoin::Fail() {
  Widget::SetShown(lockGroup.get(), false);
  NotificationPopup::Notify("Claim Reward Fail!");
}
