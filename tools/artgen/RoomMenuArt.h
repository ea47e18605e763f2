#pragma once
#include <string>

// The pictures of the room makeover's menus: the room selection's backdrop and card,
// an empty-room picture for rooms without art yet, the title menu's privacy and gift
// icons (under Sprite/room/menu), and the landscape loading backdrop (Sprite/bg/loading_land).
class RoomMenuArt {
 public:
  // Writes every picture under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
