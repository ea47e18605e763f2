// The room layouts keep every piece where the room camera can show it: inside the picture,
// each item's drop spot on screen with the camera at rest, and the items the camera moves
// down for visible at both camera heights, above the variant strip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "room/rooms/RoomLayoutGuest.h"
#include "room/rooms/RoomLayoutKitchen.h"
#include "room/rooms/RoomLayoutWash.h"

namespace {

struct RoomCase {
  const char* room;
  std::vector<tn::RoomPiece> pieces;
  std::set<std::string> cameraItems;  // shown after the camera moves down to y -2.7
};

std::vector<RoomCase> Rooms() {
  return {
      {"guest",
       {std::begin(tn::kGuestRoomPieces), std::end(tn::kGuestRoomPieces)},
       {"rug", "sofa", "sideChair", "table", "floorWase", "cussions"}},
      {"wash",
       {std::begin(tn::kWashroomPieces), std::end(tn::kWashroomPieces)},
       {"basin", "commode", "wallItem1", "tub", "sideTable"}},
      {"kitchen",
       {std::begin(tn::kKitchenPieces), std::end(tn::kKitchenPieces)},
       {"basin", "drawer", "stove", "diningTable"}},
  };
}

constexpr float kEps = 0.01f;

TEST(RoomLayout, PiecesStayInsideThePictureAndOnScreen) {
  for (const RoomCase& rc : Rooms()) {
    std::set<std::string> names;
    for (const tn::RoomPiece& p : rc.pieces) {
      SCOPED_TRACE(std::string(rc.room) + "/" + p.name);
      EXPECT_TRUE(names.insert(p.name).second) << "named twice";
      EXPECT_TRUE(p.looks == 0 || p.looks == 3);
      EXPECT_GE(p.x - p.w / 2, -9.6f - kEps);
      EXPECT_LE(p.x + p.w / 2, 9.6f + kEps);
      EXPECT_GE(p.y - p.h / 2, -8.1f - kEps);
      EXPECT_LE(p.y + p.h / 2, 5.4f + kEps);
      std::string n = p.name;
      if (p.looks == 0 || n == "wall" || n == "floor") continue;
      // An item is dropped on its spot before the camera moves: it must be on screen at y 0.
      EXPECT_GE(p.y - p.h / 2, -5.4f - kEps);
      if (rc.cameraItems.count(n)) {
        EXPECT_LE(p.y + p.h / 2, 2.7f + kEps) << "cut off with the camera lowered";
        EXPECT_GE(p.y - p.h / 2, -5.3f - kEps) << "under the variant strip";
      }
    }
    for (const std::string& n : rc.cameraItems) EXPECT_TRUE(names.count(n)) << rc.room << " lacks " << n;
  }
}

}  // namespace
