#pragma once
#include "meta/shop/BoosterPopup.h"
#include "platform/ResetRegistry.h"

// The "Play" scene's offer of one booster that has run out, for
// Config::COIN_PRICE_ITEM coins. It stays open after a purchase; closing resumes play.
class BuyItemPopup : public BoosterPopup {
 public:
  // The popup of the running scene; set when its object is created.
  static inline BuyItemPopup* instance = nullptr;

  // The booster's description (an object carrying a Text).
  tn::Ref<tn::Text> txtDes;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the offer of one booster of that type.
  void OpenBuyItemPopup(Config::ITEMHELP_TYPE itemType);

  // ---- Buttons ----
  // Buys the offer, or opens the shop when coins are short.
  void TouchBuyItem();
  void TouchClose();
  // The panel has hidden: play goes on.
  void HidePopup_Finished();

 private:
  bool wired_ = false;
};

TN_RESET_INSTANCE(BuyItemPopup);
