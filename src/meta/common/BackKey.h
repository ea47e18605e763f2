#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace tn {
class GameObject;
}

// Marks a popup's root for the back key and names the button that closes it ("" when
// the popup has no close or no-thanks button: the back key then does nothing there).
class PopupBack : public tn::Component {
 public:
  std::string button = "btnClose";
};

// The back key (Escape) of a scene: it presses the close or no-thanks button of the
// topmost open popup; with no popup open it runs `onNoPopup` (the game screen pauses).
class BackKey : public tn::Component {
 public:
  // Run when the back key finds no popup open; may be empty.
  std::function<void()> onNoPopup;

  void Update() override;
  // Handles one back key press now; true when it pressed a button.
  bool Press();
  // The topmost open popup of the scene (its root carries PopupBack), or null.
  static tn::GameObject* TopmostPopup();

 private:
  bool videoLastFrame_ = false;
};
