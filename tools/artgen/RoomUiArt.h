#pragma once
#include <string>

// The pieces every room shares, under Sprite/room/ui (task bubble, cleaning tool, drop
// target, drag card and hint, edit badge, variant strip and slot, tick, particles, the
// silver bonus coin, settings and pop-up icons, cursor, tile toy frame), plus the Menu's
// "rooms" icon (Sprite/ui/rooms). Drawn in the rounded style of the tile game's UI.
class RoomUiArt {
 public:
  // Writes every piece under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
