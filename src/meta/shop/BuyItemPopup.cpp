/*
 * Sells one booster for coins while the game waits. Opening fills configItemShop, which the
 * purchase then charges and credits, so the offer shown is the offer bought. Closing raises the
 * blocker and hides the panel, and play resumes only when that animation reports its end.
 */
#include "meta/shop/BuyItemPopup.h"

#include <string>

#include "meta/common/NotificationPopup.h"
#include "platform/ui/Text.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "tile/GamePlayManager.h"

void BuyItemPopup::Awake() { instance = this; }

void BuyItemPopup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BuyItemPopup::Start() {
  if (wired_) return;
  wired_ = true;
  // This subscription is what resumes play: without it a closed panel would leave the popup active
  // and SetUnPause uncalled.
  if (auto* view = popup ? popup->GetComponent<KwUIView>() : nullptr)
    view->HideBehavior.onCallback_Completed.Subscribe([this] { HidePopup_Finished(); });
}

void BuyItemPopup::OpenBuyItemPopup(Config::ITEMHELP_TYPE itemType) {
  configItemShop.shopItemType = Config::ConvertItemHelpTypeToShopItem(itemType);
  configItemShop.countItem = 1;
  configItemShop.price = Config::COIN_PRICE_ITEM;
  ShowIcon(configItemShop.shopItemType);
  if (txtDes) txtDes->text = Description(configItemShop.shopItemType);
  if (txtCount) txtCount->text = "x" + std::to_string(configItemShop.countItem) + " ";
  OpenStaged();
}

void BuyItemPopup::TouchBuyItem() {
  // A balance equal to the price is enough and leaves 0. When coins are short, nothing is charged
  // and this popup stays open.
  if (Config::currCoin < configItemShop.price) {
    NotificationPopup::Notify("Not enough Coin!");
    if (GamePlayManager::instance) GamePlayManager::instance->OpenShopPopup();
    return;
  }
  if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
  Config::SetCoin(Config::currCoin - configItemShop.price);
  Config::BuySucces_ItemShop(configItemShop);
  if (GamePlayManager::instance) GamePlayManager::instance->SetFreeItem_Success();
  NotificationPopup::Notify("Buy Success!");
}

void BuyItemPopup::TouchClose() {
  Block(true);
  HidePanel();
}

void BuyItemPopup::HidePopup_Finished() {
  if (GamePlayManager::instance) GamePlayManager::instance->SetUnPause();
  gameObject()->SetActive(false);
}
