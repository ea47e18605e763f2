#include "meta/shop/ItemShop_FreeCoin.h"

#include <string>

#include "meta/shop/ShopButton.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

ItemShop_FreeCoin::ItemShop_FreeCoin() { Bind("TouchBuy", [this] { TouchBuy(); }); }

void ItemShop_FreeCoin::OnEnable() { ShopButton::SetOffered(btnBuy.get(), Config::CheckDaily_FreeCoin()); }

void ItemShop_FreeCoin::Start() {
  Widget::OnClick(btnBuy.get(), [this] { TouchBuy(); });
  if (txtCounItem) txtCounItem->text = std::to_string(itemShopData.countItem);
}

void ItemShop_FreeCoin::TouchBuy() {
  ShopButton::SetOffered(btnBuy.get(), false);
  // Today's reward is already taken (a call by name, or a second tap in one frame).
  if (!Config::CheckDaily_FreeCoin()) return;
  Config::SetDaily_FreeCoin();
  if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
  Config::BuySucces_ItemShop(itemShopData);
}
