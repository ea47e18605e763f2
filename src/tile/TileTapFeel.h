#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class ItemTile;

// Answers a tap on a covered tile with a small shake, so the player sees the tap was
// heard and refused. A covered tile gets no pointer events of its own, so the board
// looks for the tile under the finger on the frame it goes down.
class TileTapFeel : public tn::Component {
 public:
  void Update() override;
  // The highest tile resting under a world point, free or covered; null when none.
  ItemTile* TileUnder(tn::Vec2 world) const;
  // Plays the refusal shake on a tile.
  static void Shake(ItemTile* tile);
};
