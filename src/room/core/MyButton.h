#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// A button on a world collider: a press calls the operation methodName of
// targetObject, with parameterInt as the argument (-1: no argument). The name is
// resolved once, when the scene is built, into the call a press makes.
class MyButton : public tn::Component {
 public:
  tn::Ref<tn::GameObject> targetObject;
  std::string methodName;
  int parameterInt = -1;

  // Finds methodName on targetObject's components and keeps the call; throws
  // tn::SceneBuildError naming the button when none has it.
  void Resolve();
  // Whether Resolve found the operation.
  bool resolved() const { return static_cast<bool>(call_); }

  void OnMouseDown() override;

 private:
  std::function<void()> call_;
};
