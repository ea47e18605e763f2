#pragma once
#include "platform/Component.h"

// An after-button's hover and touch: its badge shows in full while the pointer is over
// the item or a finger is down on it.
class EditBadge : public tn::Component {
 public:
  int index = 0;  // the after-button's index (category - 1)
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseDown() override { OnMouseEnter(); }
  void OnMouseUp() override { OnMouseExit(); }
};
