#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// Shows a booster button's locked or open look.
class ButtonItemLockManager : public tn::Component {
 public:
  // Shown while the booster is unlocked.
  std::vector<tn::Ref<tn::GameObject>> listObj_Opens;
  // Shown while the booster is locked.
  std::vector<tn::Ref<tn::GameObject>> listObj_Locks;
  // The add mark; hidden at scene start and by every lock change.
  tn::Ref<tn::GameObject> addObj;

  void Start() override;
  // Shows the lock objects exactly when isLock, the open ones otherwise; hides the add mark.
  void ShowButtonItem_Lock(bool isLock);
  // Whether the locked look is shown (the last ShowButtonItem_Lock call).
  bool IsLockShown() const { return isLock_; }

 private:
  bool isLock_ = false;
};
