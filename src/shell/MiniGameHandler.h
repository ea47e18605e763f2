#pragma once
#include "platform/Component.h"

// The tile game's mini-game button: opens the room makeover at its room selection.
class MiniGameHandler : public tn::Component {
 public:
  void Awake() override;
  // Fades out and opens the room selection through the loading screen.
  void MiniGameButtonPressed();

 private:
  bool leaving_ = false;
};
