/*
 * Holds the pointer that KitchenLinks reads; it is null until SetInstance has registered an
 * object.
 */
#pragma once
#include "room/core/UnlockController.h"
#include "platform/ResetRegistry.h"

// The kitchen's unlock controller.
class ItemUnlockScript2 : public UnlockController {
 public:
  static inline ItemUnlockScript2* instance = nullptr;
  ItemUnlockScript2();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(ItemUnlockScript2);
