#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "shell/ConfigItemShopData.h"

namespace tn {
class Text;
}

// A shop entry that sells a pack of boosters for coins.
class ItemShop : public tn::Component {
 public:
  // ---- Scene values ----
  ConfigItemShopData itemShopData;
  tn::Ref<tn::Text> txtCounItem, txtPrice;
  // An object carrying a KwUIButton.
  tn::Ref<tn::GameObject> btnBuy;

  void Start() override;

  // Buys the pack when the balance covers its price.
  void TouchBuy();
};
