#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Sequence.h"

namespace tn {
class Image;
}

// An icon that calls for attention: a pop of random length at a random moment, then a
// few quick throbs, over and over.
class IconNotification : public tn::Component {
 public:
  // The image on the same object, looked up when created.
  tn::Ref<tn::Image> iconNotify;
  // Starts the animation on the first frame (icons no code starts).
  bool showOnStart = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // (Re)starts the animation.
  void ShowAnimation();

 private:
  tn::Sequence _sequence;
};
