/*
 * Builds the kitchen's definition, the last in the room order, once and on first use. MakeKitchen
 * fills in the scene, lock, keys and positions, copies in the layout's pieces, adds the items and
 * ends with the prices and done keys, which depend on the item count. Kitchen_Manager and
 * ItemUnlockScript2 pass the shared object to their base classes.
 */
#include "room/core/RoomClasses.h"
#include "room/rooms/ShippedRooms.h"
#include "room/rooms/Kitchen_Manager.h"
#include "room/rooms/ItemUnlockScript2.h"
#include "room/rooms/drag_kitchen.h"
#include "room/rooms/RoomLayoutKitchen.h"

namespace {

using P = RoomPresentation;

RoomDef MakeKitchen() {
  RoomDef d;
  d.scene = "5.Kitchen";
  d.sceneNumber = 4;
  d.classes = RoomClassesOf<Kitchen_Manager, ItemUnlockScript2, drag_kitchen>();
  d.cardObject = "Kitchen";
  d.cardTitle = "Kitchen";
  // Has to equal the washroom's last done key: twelve items there give WashTask0 to WashTask12.
  // RoomProgress::Unlocked takes the key from the washroom's own list and not from this string, so
  // adding a washroom item means changing this too.
  d.lockKey = "WashTask12";
  d.lockText = "Finish the Washroom";
  d.coinSpots = {{-8.3f, -3.7f}, {8.4f, -4.6f}};
  d.taskKey = "TaskNo2";
  d.selectedKey = "btnSelectedNo2";
  d.gridHiddenY = -207;
  d.secondGridHiddenY = -207;
  // Set for the kitchen alone; the guest room and washroom keep the default.
  d.unlockRegistersAtCreation = true;
  d.folder = "Sprite/room/kitchen";
  d.cleaningTarget = {-4.4f, 1.0f};
  // The cabinets hang at the left: the pictures wait in the middle of the wall.
  d.dock = {-5.2f, 3.5f};
  // Each item below has a piece of the same name in this table, so rename both together.
  d.pieces.assign(std::begin(tn::kKitchenPieces), std::end(tn::kKitchenPieces));
  // Spellings as saves hold them: "FlooKNo" and the lower-case cabinet keys.
  d.AddItems({
      {"wall", "wallSprites", "wallNumber", "WallPressed", "WallK", "WallKNo", P::Plain, tn::Vec2{4.2f, 1.4f}, {}},
      {"floor", "floorSprites", "floorNumber", "floorPressed", "FloorK", "FlooKNo", P::Camera, tn::Vec2{1.5f, -3.6f},
       tn::Vec2{3.2f, -3.9f}},
      {"basin", "basinSprites", "basinNumber", "basinPressed", "BasinK", "BasinKNo", P::CameraThenPop, {}, {}},
      {"drawer", "drawerSprites", "drawerNumber", "drawerPressed", "DrawerK", "DrawerKNo", P::CameraThenPop, {}, {}},
      {"stove", "stoveSprites", "stoveNumber", "stovePressed", "StoveK", "StoveKNo", P::CameraThenPop, {}, {}},
      {"utensils", "utensilsSprites", "utensilsNumber", "utensilsPressed", "UtensilsK", "UtensilsKNo", P::Pop, {},
       {}},
      // Beside the fridge: its corner badge would sit on the cabinet above it.
      {"fridge", "fridgeSprites", "fridgeNumber", "fridgePressed", "FridgeK", "FridgeKNo", P::Pop, {},
       tn::Vec2{-6.5f, 1.0f}},
      {"wallCabin1", "wallCabin1Sprites", "wallCabin1Number", "wallCabin1Pressed", "wallCabin1K", "wallCabin1KNo",
       P::Pop, {}, {}},
      {"wallCabin2", "wallCabin2Sprites", "wallCabin2Number", "wallCabin2Pressed", "wallCabin2K", "wallCabin2KNo",
       P::Pop, {}, {}},
      {"wallCabin3", "wallCabin3Sprites", "wallCabin3Number", "wallCabin3Pressed", "wallCabin3K", "wallCabin3KNo",
       P::Pop, {}, {}},
      {"chimney", "chimneySprites", "chimneyNumber", "chimneyPressed", "ChimneyK", "ChimneyKNo", P::Pop, {}, {}},
      {"diningTable", "diningTableSprites", "diningTableNumber", "diningTablePressed", "DiningTableK",
       "DiningTableKNo", P::CameraThenPop, {}, {}},
  });
  // Thirteen prices for twelve items, 1280 in all; a new item needs one more.
  d.prices = {40, 70, 80, 100, 110, 140, 60, 160, 90, 90, 90, 120, 130};
  // The bound is inclusive: N() at 12 gives thirteen keys, KitchenTask0 to KitchenTask12, one for
  // each price.
  for (int c = 0; c <= d.N(); ++c) d.doneKeys.push_back("KitchenTask" + std::to_string(c));
  return d;
}

}  // namespace

const RoomDef& KitchenDef() {
  static const RoomDef def = MakeKitchen();
  return def;
}
