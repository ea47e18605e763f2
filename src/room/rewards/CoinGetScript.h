#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// A coin lying in the room: a tap flies it to the room balance label and adds
// coinAmount to the room balance. It comes back on the next visit (nothing stores it).
class CoinGetScript : public tn::Component {
 public:
  // What the coin flies to (the room balance label).
  tn::Ref<tn::GameObject> coinObject;
  int coinAmount = 5;

  void OnMouseDown() override;

 private:
  bool flying_ = false;
};
