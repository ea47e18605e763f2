#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// A button on a world collider: a press sends methodName to targetObject, with
// parameterInt as the argument (-1: no argument).
class MyButton : public tn::Component {
 public:
  tn::Ref<tn::GameObject> targetObject;
  std::string methodName;
  int parameterInt = -1;

  void OnMouseDown() override;
};
