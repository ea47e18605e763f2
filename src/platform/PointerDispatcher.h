#pragma once
#include "platform/Input.h"
#include "platform/Ref.h"

namespace tn {

class Engine;
class GameObject;

// Routes the pointer: UI first (topmost in drawing order), then world colliders
// nearest to the camera. Colliders get enter, exit, down, drag, up and
// up-as-button; UI objects get down, up, drag and click.
class PointerDispatcher {
 public:
  explicit PointerDispatcher(Engine& engine) : engine_(engine) {}
  // Handles one input event (after the input state has taken it).
  void OnEvent(const InputEvent& e);
  // Per-frame work: hover changes and drags.
  void Tick();
  GameObject* hovered() const { return hover_.get(); }

 private:
  GameObject* UiTarget(Vec2 screen) const;
  GameObject* WorldTarget(Vec2 screen) const;
  void UpdateHover();
  template <class F>
  static void Each(GameObject* o, F f);

  Engine& engine_;
  Ref<GameObject> hover_;
  Ref<GameObject> pressed_;
  Ref<GameObject> uiPressed_;
};

}  // namespace tn
