#pragma once
#include "platform/Component.h"

// The room selection ("2.Selection"): a room card opens its room through the loading
// screen, home goes back to the tile game's menu.
class Selection_Manager : public tn::Component {
 public:
  // Opens the room of that scene number through the loading screen.
  void ButtonPressed(int sceneNumber);
  void HomePressed();

 private:
  bool leaving_ = false;
};
