/*
 * Separates the kitchen's instance pointer from the other rooms' controllers, so KitchenLinks
 * returns the right one.
 */
#pragma once
#include "room/core/RoomController.h"
#include "platform/ResetRegistry.h"

// The kitchen's controller.
class Kitchen_Manager : public RoomController {
 public:
  static inline Kitchen_Manager* instance = nullptr;
  Kitchen_Manager();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(Kitchen_Manager);
