/*
 * Holds the guest room's own controller pointer, null at first, which GuestRoomLinks looks up on
 * demand.
 */
#pragma once
#include "room/core/RoomController.h"
#include "platform/ResetRegistry.h"

// The guest room's controller.
class Main_Manager : public RoomController {
 public:
  static inline Main_Manager* instance = nullptr;
  Main_Manager();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(Main_Manager);
