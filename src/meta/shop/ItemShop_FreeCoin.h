#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "shell/ConfigItemShopData.h"

namespace tn {
class Text;
}

// A shop entry that gives its reward once per calendar day.
class ItemShop_FreeCoin : public tn::Component {
 public:
  // ---- Scene values ----
  ConfigItemShopData itemShopData;
  tn::Ref<tn::Text> txtCounItem;
  // An object carrying a KwUIButton.
  tn::Ref<tn::GameObject> btnBuy;

  ItemShop_FreeCoin();
  // The button is offered again each time the entry shows on a new day.
  void OnEnable() override;
  void Start() override;

  // Takes today's reward.
  void TouchBuy();
};
