#pragma once
#include "platform/Component.h"

// The first scene's only component: configures the process and loads the boot loader.
class PreLoadScenManager : public tn::Component {
 public:
  void Start() override;
};
