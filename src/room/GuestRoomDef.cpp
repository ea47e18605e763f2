/*
 * Builds the guest room's definition once and hands out the same object on every call. A local
 * table gives each item its keys, operation name, presentation and spots, while its picture
 * folder, look count, position, size and sorting order come from the layout piece of the same
 * name. The pieces are therefore copied in before the item loop runs.
 */
#include "room/RoomDef.h"
#include "room/RoomLayoutGuest.h"

namespace {

using P = RoomPresentation;

RoomDef MakeGuest() {
  RoomDef d;
  d.scene = "3.Guest Room";
  d.sceneNumber = 2;
  d.taskKey = "TaskNo";
  d.selectedKey = "btnSelectedNo";
  d.gridHiddenY = -209;
  d.secondGridHiddenY = -207;
  d.folder = "Sprite/room/guest";
  d.cleaningTarget = {-3.4f, 1.2f};
  d.pieces.assign(std::begin(tn::kGuestRoomPieces), std::end(tn::kGuestRoomPieces));
  // object, list, index field, operation, flag and index keys, class; then the drop
  // spot and the after-button (the rest comes from the layout).
  struct Row {
    const char *object, *list, *field, *op, *flag, *index;
    P cls;
    tn::Vec2 target, after;
  };
  // A row's position fixes its category, counting from 1 because 0 is the cleaning. The rug, in
  // the third row, is category 3, with price 60 and done key GuestTask3, so moving a row gives it
  // another price and key.
  const Row rows[] = {
      {"wall", "wallSprites", "wallNumber", "WallPressed", "Wall", "WallNo", P::Plain, {3.4f, 2.2f}, {-6.2f, 3.6f}},
      {"floor", "floorSprites", "floorNumber", "floorPressed", "Floor", "FlooNo", P::Camera, {3.0f, -3.4f},
       {6.6f, -3.0f}},
      {"rug", "rugSprites", "rugNumber", "rugPressed", "Rug", "RugNo", P::CameraThenPop, {-1.0f, -3.6f},
       {2.6f, -3.2f}},
      {"sofa", "sofaSprites", "sofaNumber", "sofaPressed", "Sofa", "SofaNo", P::CameraThenPop, {-1.0f, -1.54f},
       {1.8f, -0.3f}},
      {"sideChair", "sideChairSprites", "sideChairNumber", "sideChairPressed", "SideChair", "SideChairNo",
       P::CameraThenPop, {4.4f, -1.575f}, {5.6f, -0.2f}},
      {"table", "tableSprites", "tableNumber", "tablePressed", "Table", "TableNo", P::CameraThenPop,
       {-1.0f, -3.6f}, {0.6f, -3.7f}},
      {"sideLamp", "sideLampSprites", "floorLampNumber", "sideLampPressed", "SideLamp", "SideLampNo", P::Pop,
       {-5.2f, -0.4f}, {-4.2f, 1.6f}},
      {"floorWase", "floorWaseSprites", "floorVaseNumber", "floorWasePressed", "FloorWase", "FloorWaseNo",
       P::CameraThenPop, {7.5f, -1.4f}, {8.3f, 0.0f}},
      {"wallArt", "wallArtSprites", "wallArtNumber", "WallArtPressed", "WallArt", "WallArtNo", P::Pop,
       {-1.0f, 2.0f}, {0.7f, 3.0f}},
      {"roofLamp", "roofLampSprites", "roofLampNumber", "RoofLampPressed", "RoofLamp", "RoofLampNo", P::Pop,
       {2.2f, 3.8f}, {1.0f, 4.4f}},
      {"cussions", "cussionsSprites", "cussionNumber", "cussionsPressed", "Cussion", "CussionNo", P::CameraThenPop,
       {-1.0f, -1.04f}, {-2.9f, -0.6f}},
  };
  for (const Row& r : rows) {
    RoomItemDef it;
    it.object = r.object;
    it.spriteList = r.list;
    it.numberField = r.field;
    it.operation = r.op;
    it.flagKey = r.flag;
    it.indexKey = r.index;
    it.presentation = r.cls;
    it.target = r.target;
    it.after = r.after;
    // An object without a piece keeps the default layout fields, and RoomDef::Problems lists it as
    // having no place.
    if (const tn::RoomPiece* p = d.Piece(r.object)) {
      it.spriteFolder = p->folder;
      it.variants = p->looks;
      it.position = {p->x, p->y};
      it.size = {p->w, p->h};
      it.sortingOrder = p->sortingOrder;
    }
    d.items.push_back(it);
  }
  d.prices = {20, 40, 50, 60, 120, 80, 70, 60, 50, 70, 90, 40};
  // The bound is inclusive: eleven items give GuestTask0 to GuestTask11, one key for each of the
  // twelve prices.
  for (int c = 0; c <= d.N(); ++c) d.doneKeys.push_back("GuestTask" + std::to_string(c));
  return d;
}

}  // namespace

const RoomDef& GuestRoomDef() {
  // RoomController holds its definition by reference, so the object has to outlive the scene that
  // uses it.
  static const RoomDef def = MakeGuest();
  return def;
}
