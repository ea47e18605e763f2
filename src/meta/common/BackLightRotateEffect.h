#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"

class KwUIView;

// Once its view has shown, a back light turns slowly behind it, forever.
class BackLightRotateEffect : public tn::Component {
 public:
  tn::Ref<KwUIView> view;
  tn::Ref<tn::GameObject> objBackLight;

  void Start() override;
  void OnDestroy() override;
  // The view has shown: starts the turn (unless it turns already).
  void PlayEffect();

 private:
  tn::Tween turn_;
  bool subscribed_ = false;
};
