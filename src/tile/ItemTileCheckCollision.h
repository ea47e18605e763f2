#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class ItemTile;

// A tile's covering checker: active exactly while its tile rests on the board. Its
// activation and deactivation tell the board's model, which counts the tiles of higher
// floors that overlap this one; while any does, the tile is covered (its touch
// collider is off and its shadow shown).
class ItemTileCheckCollision : public tn::Component {
 public:
  // Tag of every checker.
  static constexpr const char* TAG = "TileCheckCollision";

  ItemTile* itemTile = nullptr;
  // Tiles on the board that cover this one, as the board's model last counted them.
  int countCollision = 0;
  // Every higher-floor checker counted so far (append only).
  std::vector<tn::Ref<tn::GameObject>> listCollisionObjecs;
  // Told when the tile comes to rest on the board (true) or leaves it (false); the
  // board that creates the tile installs it.
  std::function<void(ItemTile*, bool resting)> onResting;

  void OnEnable() override;
  void OnDisable() override;
};
