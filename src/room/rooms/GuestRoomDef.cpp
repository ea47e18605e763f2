/*
 * Builds the guest room's definition on first use and hands out that one object from then on.
 * MakeGuest sets the scene, keys and positions, copies in the layout's pieces, adds the items and
 * then gives the tasks their prices and done keys. Main_Manager and ItemUnlockScript pass the
 * result to their base classes, while RoomProgress reads its done keys and prices.
 */
#include "room/core/RoomClasses.h"
#include "room/rooms/ShippedRooms.h"
#include "room/rooms/Main_Manager.h"
#include "room/rooms/ItemUnlockScript.h"
#include "room/rooms/drag_btn.h"
#include "room/rooms/RoomLayoutGuest.h"

namespace {

using P = RoomPresentation;

RoomDef MakeGuest() {
  RoomDef d;
  d.scene = "3.Guest Room";
  d.sceneNumber = 2;
  // Names the three classes as types only. Creating a Main_Manager or ItemUnlockScript while this
  // runs would call GuestRoomDef() again, and re-entering a static's initialization is undefined.
  d.classes = RoomClassesOf<Main_Manager, ItemUnlockScript, drag_btn>();
  d.cardObject = "Guest";
  d.cardTitle = "Guest Room";
  d.coinSpots = {{-8.3f, -3.7f}, {8.4f, -2.6f}, {-4.6f, 4.4f}};
  d.taskKey = "TaskNo";
  d.selectedKey = "btnSelectedNo";
  d.gridHiddenY = -209;
  d.secondGridHiddenY = -207;
  d.folder = "Sprite/room/guest";
  d.cleaningTarget = {-3.4f, 1.2f};
  d.pieces.assign(std::begin(tn::kGuestRoomPieces), std::end(tn::kGuestRoomPieces));
  // object, list, index field, operation, flag and index keys, class, drop spot,
  // after-button (the rest comes from the layout).
  d.AddItems({
      {"wall", "wallSprites", "wallNumber", "WallPressed", "Wall", "WallNo", P::Plain, tn::Vec2{3.4f, 2.2f},
       tn::Vec2{-6.2f, 3.6f}},
      {"floor", "floorSprites", "floorNumber", "floorPressed", "Floor", "FlooNo", P::Camera, tn::Vec2{3.0f, -3.4f},
       tn::Vec2{6.6f, -3.0f}},
      {"rug", "rugSprites", "rugNumber", "rugPressed", "Rug", "RugNo", P::CameraThenPop, tn::Vec2{-1.0f, -3.6f},
       tn::Vec2{2.6f, -3.2f}},
      {"sofa", "sofaSprites", "sofaNumber", "sofaPressed", "Sofa", "SofaNo", P::CameraThenPop, tn::Vec2{-1.0f, -1.54f},
       tn::Vec2{1.8f, -0.3f}},
      {"sideChair", "sideChairSprites", "sideChairNumber", "sideChairPressed", "SideChair", "SideChairNo",
       P::CameraThenPop, tn::Vec2{4.4f, -1.575f}, tn::Vec2{5.6f, -0.2f}},
      {"table", "tableSprites", "tableNumber", "tablePressed", "Table", "TableNo", P::CameraThenPop,
       tn::Vec2{-1.0f, -3.6f}, tn::Vec2{0.6f, -3.7f}},
      {"sideLamp", "sideLampSprites", "floorLampNumber", "sideLampPressed", "SideLamp", "SideLampNo", P::Pop,
       tn::Vec2{-5.2f, -0.4f}, tn::Vec2{-4.2f, 1.6f}},
      {"floorWase", "floorWaseSprites", "floorVaseNumber", "floorWasePressed", "FloorWase", "FloorWaseNo",
       P::CameraThenPop, tn::Vec2{7.5f, -1.4f}, tn::Vec2{8.3f, 0.0f}},
      {"wallArt", "wallArtSprites", "wallArtNumber", "WallArtPressed", "WallArt", "WallArtNo", P::Pop,
       tn::Vec2{-1.0f, 2.0f}, tn::Vec2{0.7f, 3.0f}},
      {"roofLamp", "roofLampSprites", "roofLampNumber", "RoofLampPressed", "RoofLamp", "RoofLampNo", P::Pop,
       tn::Vec2{2.8f, 2.9f}, tn::Vec2{3.9f, 2.2f}},
      {"cussions", "cussionsSprites", "cussionNumber", "cussionsPressed", "Cussion", "CussionNo", P::CameraThenPop,
       tn::Vec2{-1.0f, -1.04f}, tn::Vec2{-2.9f, -0.6f}},
  });
  // Twelve prices against eleven items, as tasks count from 0 and there is one more task than
  // items. They add up to 750.
  d.prices = {20, 40, 50, 60, 120, 80, 70, 60, 50, 70, 90, 40};
  // Stays after AddItems, since N() follows the items: with N() at 11 the keys run from GuestTask0
  // to GuestTask11. The washroom's lockKey repeats the last one.
  for (int c = 0; c <= d.N(); ++c) d.doneKeys.push_back("GuestTask" + std::to_string(c));
  return d;
}

}  // namespace

const RoomDef& GuestRoomDef() {
  // RoomProgress::Unlocked compares addresses, so pass this reference on and not a copy.
  static const RoomDef def = MakeGuest();
  return def;
}
