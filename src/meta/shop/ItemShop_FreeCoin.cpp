#include "meta/shop/ItemShop_FreeCoin.h"

#include <string>

#include "meta/shop/ShopButton.h"
#include "platform/ui/Text.h"
#include "shell/Config.h"
#include "shell/SoundManager.h"
#include "shell/TimeStamps.h"
#include "shell/kit/Widget.h"

void ItemShop_FreeCoin::OnEnable() { ShopButton::SetOffered(btnBuy.get(), Config::CheckDaily_FreeCoin()); }

void ItemShop_FreeCoin::Start() {
  if (txtCounItem) txtCounItem->text = std::to_string(itemShopData.countItem);
}

std::string ItemShop_FreeCoin::NextIn(int64_t seconds) {
  const int64_t minutes = seconds <= 60 ? 1 : (seconds + 59) / 60;
  if (minutes < 60) return "Next in " + std::to_string(minutes) + "m";
  return "Next in " + std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
}

// A taken gift says so on its button and counts down to the next one. The button says
// what a tap does now: past midnight a gift still on screen is offered again only once
// the entry shows again, so until then it stays "Claimed", with no countdown left.
void ItemShop_FreeCoin::Update() {
  const bool offered = btnBuy && Widget::Interactable(btnBuy.get());
  if (tn::GameObject* label = btnBuy ? btnBuy->Find("Label") : nullptr) Widget::SetText(label, offered ? "Free" : "Claimed");
  if (tn::Text* next = txtNext.get()) {
    const bool counting = !offered && !Config::CheckDaily_FreeCoin();
    // Two short lines fit between the count and the button.
    std::string text = counting ? NextIn(TimeStamps::SecondsToTomorrow()) : "";
    if (counting) text.replace(text.find(" in ") + 3, 1, "\n");
    next->text = text;
    Widget::SetShown(next->gameObject(), counting);
  }
}

void ItemShop_FreeCoin::TouchBuy() {
  ShopButton::SetOffered(btnBuy.get(), false);
  // Today's reward is already taken (a second tap in one frame).
  if (!Config::CheckDaily_FreeCoin()) return;
  Config::SetDaily_FreeCoin();
  if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
  Config::BuySucces_ItemShop(itemShopData);
}
