#pragma once
#include "platform/Component.h"

// A drawn cursor in place of the system pointer: the object follows the pointer,
// its picture a little below and to the right so the fingertip is on the point.
// On a UI object it follows in screen space (over every canvas), otherwise in the world.
class MouseCustom : public tn::Component {
 public:
  void Start() override;
  void Update() override;
  // Gives the system pointer back when the scene goes.
  void OnDestroy() override;
};
