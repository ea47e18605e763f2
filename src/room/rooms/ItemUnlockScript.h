/*
 * Gives the guest room its own static instance pointer, which GuestRoomLinks reads as a plain
 * UnlockController.
 */
#pragma once
#include "room/core/UnlockController.h"
#include "platform/ResetRegistry.h"

// The guest room's unlock controller.
class ItemUnlockScript : public UnlockController {
 public:
  static inline ItemUnlockScript* instance = nullptr;
  ItemUnlockScript();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(ItemUnlockScript);
