#pragma once
#include <vector>

#include "platform/Component.h"

class ItemTileSlot;
namespace tn {
class GameObject;
class SpriteRenderer;
}  // namespace tn

// Warns that the bar is one tile from full: while it holds six or more tiles and no
// triple is on its way, the bar's frame pulses red and its empty place glows. It only
// looks; the loss check stays the board's.
class BarDanger : public tn::Component {
 public:
  // Whether these bar contents are dangerous: six or more tiles, none of their types
  // three times (a triple whose last tile is still flying will clear when it lands).
  static bool InDanger(const std::vector<ItemTileSlot*>& slots);

  void Awake() override;
  void Update() override;
  bool danger() const { return danger_; }

 private:
  void Show(bool on);

  tn::SpriteRenderer* frame_ = nullptr;
  tn::GameObject* glow_ = nullptr;
  bool danger_ = false;
  float phase_ = 0;
};
