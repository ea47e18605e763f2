#pragma once
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "shell/Config.h"

class ItemTileSlot;
class GameLevelManager;

// What a match looks like: the three tiles meet on the middle one (their own
// animation), and where they meet a flash and a burst of particles in the picture's
// two main colours, bigger and brighter while a combo runs; the tiles left in the bar
// pop as they close the gap. Decoration only: nothing here touches the game state.
class MatchBurst : public tn::Component {
 public:
  // The board's three matched slots (in bar order), just after their vanishing started.
  void OnMatch(const std::vector<ItemTileSlot*>& matched, int combo);
  // The main colour and the second colour of a picture of a set: read from the set's
  // "colours" list, or a hue of the fruit picture when the list lacks it.
  static std::pair<tn::Color, tn::Color> BurstColours(Config::THEME_TYPE theme, int type);
  // The hue of a fruit picture's burst, in picture order.
  static tn::Color BurstColour(int type);
  // Particles let out by one burst at this combo count.
  static int BurstCount(int combo);
  // Lets out one burst and its flash at a world point.
  void Emit(tn::Vec2 at, std::pair<tn::Color, tn::Color> colours, int combo);

 private:
  void PopBar();
  tn::GameObject* Emitter(tn::Vec2 at, tn::Color colour, int combo, int count);
};
