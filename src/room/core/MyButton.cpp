/*
 * Turns a button's operation name into a stored call, taken from the first component that offers
 * it, and runs that call on each press.
 */
#include "room/core/MyButton.h"

#include <cstdio>

#include "platform/SceneManager.h"

void MyButton::Resolve() {
  call_ = nullptr;
  tn::GameObject* target = targetObject.get();
  if (target)
    for (const auto& c : target->components())
      if (std::function<void(int)> op = c->Operation(methodName)) {
        // Checked at each press, so the operation is not run once its component is gone.
        tn::Ref<tn::Component> keep(c.get());
        // Operations take an int, so the no-argument mark -1 is passed as 0.
        const int arg = parameterInt == -1 ? 0 : parameterInt;
        call_ = [keep, op, arg] {
          if (keep.get()) op(arg);
        };
        return;
      }
  throw tn::SceneBuildError("button '" + gameObject()->name() + "' calls '" + methodName + "', which " +
                            (target ? "'" + target->name() + "' does not have" : "has no target"));
}

void MyButton::OnMouseDown() {
  if (!call_) {
    std::fprintf(stderr, "tilenest: button '%s' was never wired\n", gameObject()->name().c_str());
    return;
  }
  call_();
}
