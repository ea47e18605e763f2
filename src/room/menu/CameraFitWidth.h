#pragma once
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Keeps a portrait scene's width on screens of other shapes: the main camera's size
// is initialSize at the target aspect and grows as the screen narrows.
class CameraFitWidth : public tn::Component {
 public:
  tn::Ref<tn::Camera> camera;
  float initialSize = 11.04f;
  float targetAspect = 0.5625f;  // 9:16

  void Start() override;
};
