/*
 * Keeps a static pointer apart from the other rooms' unlock controllers, so WashroomLinks finds
 * the washroom's one.
 */
#pragma once
#include "room/core/UnlockController.h"
#include "platform/ResetRegistry.h"

// The washroom's unlock controller.
class ItemUnlockScript1 : public UnlockController {
 public:
  static inline ItemUnlockScript1* instance = nullptr;
  ItemUnlockScript1();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(ItemUnlockScript1);
