#pragma once
#include "room/core/RoomDraggable.h"
#include "platform/ResetRegistry.h"

// The kitchen's draggable.
class drag_kitchen : public RoomDraggable {
 public:
  // The draggable pressed or started most recently.
  static inline drag_kitchen* instance = nullptr;
  drag_kitchen();

 protected:
  void SetInstance(bool on) override;
};

TN_RESET_INSTANCE(drag_kitchen);
