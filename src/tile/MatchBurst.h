#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class ItemTileSlot;
class GameLevelManager;

// What a match looks like: a burst of particles in the tiles' colour where the three
// vanish, brighter and bigger while a combo runs, and a small pop of the tiles left in
// the bar when they close the gap. Decoration only: nothing here touches the game state.
class MatchBurst : public tn::Component {
 public:
  // The board's three matched slots, just after their vanishing started.
  void OnMatch(const std::vector<ItemTileSlot*>& matched, int combo);
  // The colour of a picture type's burst (a hue of the fruit it shows).
  static tn::Color BurstColour(int type);
  // Particles let out by one burst at this combo count.
  static int BurstCount(int combo);
  // Lets out one burst at a world point (one per matched tile).
  void Emit(tn::Vec2 at, tn::Color colour, int combo);

 private:
  void PopBar();
};
