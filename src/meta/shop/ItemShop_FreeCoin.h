#pragma once
#include <cstdint>
#include <string>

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
  // Says when the next gift comes once today's is taken; may be unset.
  tn::Ref<tn::Text> txtNext;

  // The button is offered again each time the entry shows on a new day.
  void OnEnable() override;
  void Start() override;
  void Update() override;
  // "Next in 5h 12m" for that many seconds (at least a minute).
  static std::string NextIn(int64_t seconds);

  // Takes today's reward.
  void TouchBuy();
};
