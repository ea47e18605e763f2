#pragma once
#include <string>

#include "room/core/RoomDef.h"

// Picture paths of the rooms.
namespace RoomArt {

inline const std::string kUi = "Sprite/room/ui/";
inline std::string Ui(const std::string& piece) { return kUi + piece; }
// Look k of an item.
inline std::string Look(const RoomItemDef& item, int k) { return item.spriteFolder + "/" + std::to_string(k); }
// The worn old piece a fresh room shows at the item's spot.
inline std::string Old(const RoomItemDef& item) { return item.spriteFolder + "/old"; }
// The square button picture of look k (the wall and floor show a swatch).
inline std::string Swatch(const RoomItemDef& item, int k) {
  if (item.surface) return item.spriteFolder + "/swatch" + std::to_string(k);
  return Look(item, k);
}
// The picture of a named piece of the room's layout ("ShellBack", "dirtyWall", ...).
inline std::string Piece(const RoomDef& def, const std::string& name) {
  const tn::RoomPiece* p = def.Piece(name);
  return p ? p->folder : def.folder + "/" + name;
}

}  // namespace RoomArt
