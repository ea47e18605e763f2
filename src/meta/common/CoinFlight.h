#pragma once
#include <functional>
#include <string>

namespace tn {
class GameObject;
}

// Money that moves: a handful of coin pictures fly from one object to another (UI or
// world objects alike, by their screen points), drawn under `host`, a UI object that
// covers the screen above both.
namespace CoinFlight {

struct Options {
  int count = 8;
  std::string sprite = "Sprite/ui/coin";
  float size = 90;       // picture size in the host's units
  float duration = 0.5f; // one coin's flight
  float stagger = 0.06f; // between two coins' starts
  float scatter = 60;    // how far the coins spread around the start
};

// Starts the flight; `landed` runs once, when the last coin arrives (not at all when
// nothing could fly).
void Fly(tn::GameObject* host, tn::GameObject* from, tn::GameObject* to, const Options& options,
         std::function<void()> landed = nullptr);

}  // namespace CoinFlight
