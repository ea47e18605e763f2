#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class ItemTile;

// A tile's covering checker: counts the checkers of higher floors that overlap it.
// While any does, the tile is covered (its touch collider is off and its shadow shown).
class ItemTileCheckCollision : public tn::Component {
 public:
  // Tag of every checker and of no other collider.
  static constexpr const char* TAG = "TileCheckCollision";

  ItemTile* itemTile = nullptr;
  int countCollision = 0;
  // Every higher-floor checker counted so far (append only).
  std::vector<tn::Ref<tn::GameObject>> listCollisionObjecs;

  void OnTriggerEnter2D(tn::BoxCollider2D& other) override;
  void OnTriggerExit2D(tn::BoxCollider2D& other) override;
  void OnDisable() override;
};
