/*
 * Builds the washroom's definition, the middle room of the three, once and on first use.
 * MakeWashroom sets the scene, lock, keys and positions, then copies in the pieces and adds the
 * items before it derives the done keys from their count. Washroom_Manager and ItemUnlockScript1
 * share the one result.
 */
#include "room/core/RoomClasses.h"
#include "room/rooms/ShippedRooms.h"
#include "room/rooms/Washroom_Manager.h"
#include "room/rooms/ItemUnlockScript1.h"
#include "room/rooms/drag_washroom.h"
#include "room/rooms/RoomLayoutWash.h"

namespace {

using P = RoomPresentation;

RoomDef MakeWashroom() {
  RoomDef d;
  d.scene = "4.Washroom";
  d.sceneNumber = 3;
  d.classes = RoomClassesOf<Washroom_Manager, ItemUnlockScript1, drag_washroom>();
  d.cardObject = "Washroom";
  d.cardTitle = "Washroom";
  // Has to equal the guest room's last done key, GuestTask11 with its eleven items.
  // RoomProgress::Unlocked reads that key from the guest room's list, so the two must change
  // together.
  d.lockKey = "GuestTask11";
  d.lockText = "Finish the Guest Room";
  d.coinSpots = {{-8.3f, -3.7f}, {8.4f, -4.6f}};
  // The 1 keeps these names apart from the guest room's TaskNo and the kitchen's TaskNo2; the item
  // keys below do the same with a W.
  d.taskKey = "TaskNo1";
  d.selectedKey = "btnSelectedNo1";
  d.gridHiddenY = -209;
  d.secondGridHiddenY = -209;
  d.folder = "Sprite/room/wash";
  d.cleaningTarget = {-4.0f, 1.0f};
  d.pieces.assign(std::begin(tn::kWashroomPieces), std::end(tn::kWashroomPieces));
  // Spellings as saves hold them: "FlooWNo", and lower-case "tubW", "roofLampW",
  // "sideTableW".
  d.AddItems({
      {"wall", "wallSprites", "wallNumber", "WallPressed", "WallW", "WallWNo", P::Plain, tn::Vec2{3.0f, 1.6f}, {}},
      {"floor", "floorSprites", "floorNumber", "floorPressed", "FloorW", "FlooWNo", P::Camera, tn::Vec2{1.5f, -3.6f},
       tn::Vec2{8.4f, -3.6f}},
      {"basin", "basinSprites", "basinNumber", "basinPressed", "BasinW", "BasinWNo", P::CameraThenPop, {}, {}},
      {"mirror", "mirrorSprites", "mirrorNumber", "mirrorPressed", "MirrorW", "MirrorWNo", P::Pop, {}, {}},
      {"commode", "commodeSprites", "commodeNumber", "commodePressed", "CommodeW", "CommodeWNo", P::CameraThenPop,
       {}, {}},
      {"wallItem1", "wallItem1Sprites", "wallItem1Number", "wallItem1Pressed", "WallItem1W", "WallItem1WNo",
       P::CameraThenPop, {}, {}},
      {"wallItem2", "wallItem2Sprites", "wallItem2Number", "wallItem2Pressed", "WallItem2W", "WallItem2WNo", P::Pop,
       {}, {}},
      {"wallItem3", "wallItem3Sprites", "wallItem3Number", "wallItem3Pressed", "WallItem3W", "WallItem3WNo", P::Pop,
       {}, {}},
      {"wallItem4", "wallItem4Sprites", "wallItem4Number", "wallItem4Pressed", "WallItem4W", "WallItem4WNo", P::Pop,
       {}, {}},
      {"tub", "tubSprites", "tubNumber", "tubPressed", "tubW", "tubWNo", P::CameraThenPop, {}, {}},
      {"roofLamp", "roofLampSprites", "roofLampNumber", "roofLampPressed", "roofLampW", "roofLampWNo", P::Pop, {},
       {}},
      {"sideTable", "sideTableSprites", "sideTableNumber", "sideTablePressed", "sideTableW", "sideTableWNo",
       P::CameraThenPop, {}, {}},
  });
  // Thirteen prices for twelve items, 980 in all.
  d.prices = {30, 60, 70, 90, 70, 110, 60, 60, 70, 60, 150, 80, 70};
  // Gives WashTask0 to WashTask12 with N() at 12; the kitchen's lockKey names the last.
  for (int c = 0; c <= d.N(); ++c) d.doneKeys.push_back("WashTask" + std::to_string(c));
  return d;
}

}  // namespace

const RoomDef& WashroomDef() {
  static const RoomDef def = MakeWashroom();
  return def;
}
