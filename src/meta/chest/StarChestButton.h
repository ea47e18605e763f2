#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace tn {
class Image;
}

// The star chest button: shows the stars gathered toward the chest and, once full,
// pulses and opens the chest.
class StarChestButton : public tn::Component {
 public:
  // ---- Scene values ----
  tn::Ref<tn::GameObject> btnChest;  // carries a KwUIButton
  tn::Ref<tn::GameObject> txtChest;  // "{count}/{max}"
  tn::Ref<tn::Image> imgChest;       // filled by the chest's progress
  // Opens the chest popup (the scene's controller); the chest popup itself when empty.
  std::function<void(bool isFullStar)> openChestPopup;

  void Start() override;
  void OnDestroy() override;

  // The menu's entrance: a full chest starts pulsing.
  void SetAnimation();
  // Empties the chest and opens it.
  void TouchChest();
  // Whether the chest holds enough stars to open.
  static bool IsFull();

 private:
  void Init();
  void Draw(int count);

};
