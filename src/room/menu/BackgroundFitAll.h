#pragma once
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Scales a portrait background up on screens wider than its target aspect so that
// no edge shows. Not for landscape scenes: there it would blow the picture up threefold.
class BackgroundFitAll : public tn::Component {
 public:
  float targetAspect = 0.5625f;  // 9:16
  tn::Ref<tn::Camera> cameraBG;

  void Start() override;
};
