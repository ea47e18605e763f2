#pragma once
#include "meta/common/CoinDisplay.h"
#include "platform/ResetRegistry.h"

// A plain coin balance label.
class CoinGroup : public CoinDisplay {
 public:
  // The display of the running scene; set on its first frame.
  static inline CoinGroup* instance = nullptr;

 protected:
  void SetInstance(bool on) override {
    if (on) instance = this;
    else if (instance == this) instance = nullptr;
  }
};

TN_RESET_INSTANCE(CoinGroup);
