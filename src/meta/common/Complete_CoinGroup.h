#pragma once
#include "meta/common/CoinDisplay.h"
#include "platform/ResetRegistry.h"

// The coins of a win on the win screen: the win popup's coins, shown doubled once
// after the x-reward video has been watched.
class Complete_CoinGroup : public CoinDisplay {
 public:
  // The display of the running scene; set on its first frame.
  static inline Complete_CoinGroup* instance = nullptr;

 protected:
  // Reads and clears the win popup's doubled flag.
  int AmountShown() const override;
  void SetInstance(bool on) override {
    if (on) instance = this;
    else if (instance == this) instance = nullptr;
  }
};

TN_RESET_INSTANCE(Complete_CoinGroup);
