#pragma once
#include "room/core/RoomDraggable.h"
#include "platform/ResetRegistry.h"

// The guest room's draggable.
class drag_btn : public RoomDraggable {
 public:
  // The draggable pressed or started most recently.
  static inline drag_btn* instance = nullptr;
  drag_btn();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(drag_btn);
