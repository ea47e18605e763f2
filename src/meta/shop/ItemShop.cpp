/*
 * Shows a booster pack's count and price, and trades it for coins when tapped. The labels are
 * written once in Start, so later changes to itemShopData do not reach them.
 */
#include "meta/shop/ItemShop.h"

#include <string>

#include "meta/common/NotificationPopup.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/SoundManager.h"

void ItemShop::Start() {
  if (txtCounItem) txtCounItem->text = "x" + std::to_string(itemShopData.countItem);
  if (txtPrice) txtPrice->text = std::to_string(itemShopData.price);
}

void ItemShop::TouchBuy() {
  // Checked before anything is charged, so a purchase cannot take the balance below 0.
  if (Config::currCoin < itemShopData.price) {
    NotificationPopup::Notify("Not enough Coin!");
    return;
  }
  if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
  Config::SetCoin(Config::currCoin - itemShopData.price);
  Config::BuySucces_ItemShop(itemShopData);
  NotificationPopup::Notify("Buy Success!");
}
