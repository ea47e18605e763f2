#pragma once
#include "platform/ui/UiComponent.h"

namespace tn {

// Fades and gates a UI subtree: its alpha multiplies every graphic below, and it can
// make the subtree non-interactable or transparent to the pointer.
class CanvasGroup : public UiComponent {
 public:
  CanvasGroup() : UiComponent(Kind::Group) {}
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Starts afresh instead of combining with the groups above.
  bool ignoreParentGroups = false;
};

}  // namespace tn
