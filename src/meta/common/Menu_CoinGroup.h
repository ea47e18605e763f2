#pragma once
#include "meta/common/CoinDisplay.h"
#include "platform/ResetRegistry.h"

// The coin balance of a screen, with an add-coins button that opens the booster shop.
class Menu_CoinGroup : public CoinDisplay {
 public:
  // The display of the running scene; set on its first frame.
  static inline Menu_CoinGroup* instance = nullptr;

 protected:
  void SetInstance(bool on) override {
    if (on) instance = this;
    else if (instance == this) instance = nullptr;
  }
};

TN_RESET_INSTANCE(Menu_CoinGroup);
