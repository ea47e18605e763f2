#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Sequence.h"

class KwUIView;

// Once its view has shown, a button's icon breathes and now and then wiggles, forever.
class IconButtonEffect : public tn::Component {
 public:
  tn::Ref<KwUIView> view;
  tn::Ref<tn::GameObject> iconEffect;

  void Start() override;
  void OnDestroy() override;
  // The view has shown: starts the loop (again).
  void PlayEffect();

 private:
  tn::Sequence sequence_;
  bool subscribed_ = false;
};
