/*
 * Gives the washroom a controller pointer of its own, so WashroomLinks cannot pick up another
 * room's controller.
 */
#pragma once
#include "room/core/RoomController.h"
#include "platform/ResetRegistry.h"

// The washroom's controller.
class Washroom_Manager : public RoomController {
 public:
  static inline Washroom_Manager* instance = nullptr;
  Washroom_Manager();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(Washroom_Manager);
