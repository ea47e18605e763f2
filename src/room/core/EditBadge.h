#pragma once
#include "platform/Component.h"

// An after-button's hover: its badge shows in full while the pointer is over the item.
class EditBadge : public tn::Component {
 public:
  int index = 0;  // the after-button's index (category - 1)
  void OnMouseEnter() override;
  void OnMouseExit() override;
};
