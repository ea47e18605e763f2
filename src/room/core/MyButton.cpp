#include "room/core/MyButton.h"

#include <cstdio>

void MyButton::OnMouseDown() {
  tn::GameObject* target = targetObject.get();
  if (!target || methodName.empty()) return;
  if (target->SendMessage(methodName, parameterInt == -1 ? 0 : parameterInt) == 0)
    std::fprintf(stderr, "tilenest: '%s' has no operation '%s'\n", target->name().c_str(), methodName.c_str());
}
