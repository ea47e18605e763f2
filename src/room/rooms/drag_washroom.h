#pragma once
#include "room/core/RoomDraggable.h"
#include "platform/ResetRegistry.h"

// The washroom's draggable.
class drag_washroom : public RoomDraggable {
 public:
  // The draggable pressed or started most recently.
  static inline drag_washroom* instance = nullptr;
  drag_washroom();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(drag_washroom);
